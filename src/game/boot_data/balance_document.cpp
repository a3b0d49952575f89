/*
 * Parses the balance document and copies its tables and settings into the data host, stopping with
 * a DataError at the first thing that does not fit. Tables come first, then settings, then the
 * host's own check. Each lookup goes by member name, so the order in the document is free and
 * unknown members are ignored.
 */
#include "game/boot_data/balance_document.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/decimal.h"
#include "game/boot_data/data_code.h"

namespace tide {
namespace {

using nlohmann::json;

const json& Member(const json& object, std::string_view name, std::string_view place) {
  const auto member = object.find(name);  // finds nothing in what is not an object
  if (member == object.end()) throw DataError(fmt::format("{} has no member {}", place, name));
  return *member;
}

void ReadTable(const json& root, BalanceTable& table) {
  const TableLayout& layout = table.Layout();
  const std::string name = layout.DocumentMember();
  const json& rows = Member(root, name, "the document");
  // The layout sets the count: a table of 64 rows needs element0 to element63, and further rows
  // are not read.
  for (int row = 0; row < layout.rows; ++row) {
    const json& cells = Member(rows, TableLayout::RowMember(row), name);
    const std::string place = fmt::format("{}, row {},", name, row);
    for (int cell = 0; cell < layout.Width(); ++cell) {
      const json& value = Member(cells, layout.cells[cell], place);
      if (!value.is_string() && !value.is_null()) {
        throw DataError(fmt::format("{} cell {} is not a text", place, layout.cells[cell]));
      }
      // Null is stored as an empty text. A bare number has already been refused above, so 5 must
      // be written in quotes.
      table.Store(row, cell, value.is_null() ? "" : value.get<std::string>());
    }
  }
}

void ReadSetting(const json& root, const DataCode::Setting& setting, DataCode& data) {
  const auto* text = Member(root, setting.member, "the document").get_ptr<const std::string*>();
  const std::optional<int> value = text ? ParseDecimal<int>(*text) : std::nullopt;
  if (!value) throw DataError(fmt::format("{} is not the text of an integer", setting.member));
  if (const auto* whole = std::get_if<int DataCode::*>(&setting.field)) {
    data.** whole = *value;
  } else {
    // Float settings arrive in thousandths: the text 1500 gives 1.5.
    data.*std::get<float DataCode::*>(setting.field) = *value / 1000.0f;
  }
}

}  // namespace

void ReadBalanceDocument(std::string text, DataCode& data) {
  // Cleared first and set last, so an exception leaves it false, even though some tables may
  // already hold new cells.
  data.loaded = false;
  // Lets a text with escaped quotes parse. No escape survives this: a \n in a cell becomes a plain
  // n.
  std::erase(text, '\\');
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw DataError("the document is not JSON");
  for (BalanceTable* table : data.Tables()) ReadTable(root, *table);
  for (const DataCode::Setting& setting : DataCode::Settings()) ReadSetting(root, setting, data);
  data.CheckPlayReads();
  data.loaded = true;
}

}  // namespace tide
