#include "stand_ins/hosts/data_host.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/decimal.h"
#include "game/boot_data/data_code.h"
#include "stand_ins/hosts/local_server.h"
#include "stand_ins/hosts/sheet.h"

namespace tide {
namespace {

using nlohmann::json;

std::string Padding(std::string_view cell, int row) {
  if (cell == "Index") return std::to_string(row);
  if (cell == "MapIndex") return "-1";  // so that no stage's scan takes the row for its own
  const bool is_text = cell == "Name" || cell == "OpenRule" || cell == "Type" || cell == "Dummy";
  return is_text ? "" : "0";
}

json PaddedTable(const TableLayout& layout) {
  json table;
  for (int row = 0; row < layout.rows; ++row) {
    json& cells = table[TableLayout::RowMember(row)];
    for (const std::string_view cell : layout.cells) cells[cell] = Padding(cell, row);
  }
  return table;
}

json& Place(json& object, const std::string& name) {
  const auto place = object.find(name);
  if (place == object.end()) throw std::runtime_error("the document has no place for " + name);
  return *place;
}

void FillTable(json& table, const Sheet& sheet) {
  const std::size_t index = std::ranges::find(sheet.columns, "Index") - sheet.columns.begin();
  for (int i = 0; i < std::ssize(sheet.rows); ++i) {
    const std::vector<std::string>& cells = sheet.rows[i];
    const int row = index < cells.size() ? ParseDecimal<int>(cells[index]).value_or(-1) : i;
    json& members = Place(table, TableLayout::RowMember(row));
    for (std::size_t column = 0; column < cells.size(); ++column) {
      json& member = Place(members, sheet.columns[column]);
      if (!cells[column].empty()) member = cells[column];
    }
  }
}

void FillSettings(json& document, const Sheet& sheet) {
  for (const auto& cells : sheet.rows) Place(document, cells.at(0)) = cells.at(1);
}

void LaySheetsOver(json& document, const std::string& folder, bool all_required) {
  const auto lay = [&](std::string_view name, json& target, void (*fill)(json&, const Sheet&)) {
    const std::string path = fmt::format("{}/{}.csv", folder, name);
    if (!all_required && !std::filesystem::exists(path)) return;
    const std::string text = ReadFile(path);
    try {
      fill(target, Sheet::Parse(text));
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}: {}", path, failure.what()));
    }
  };
  for (const TableLayout* layout : kTableLayouts) {
    lay(layout->name, document[layout->DocumentMember()], FillTable);
  }
  lay("scalars", document, FillSettings);
}

}  // namespace

std::string MakeBalanceDocument(const std::string& folder, const std::string& variant) {
  json document;
  for (const TableLayout* layout : kTableLayouts) {
    document[layout->DocumentMember()] = PaddedTable(*layout);
  }
  // A setting has no padding: one that the sheet forgets stays null, which the game refuses.
  for (const DataCode::Setting& setting : DataCode::Settings()) document[setting.member] = nullptr;
  LaySheetsOver(document, folder, /*all_required=*/true);
  LaySheetsOver(document, folder + "/" + variant, /*all_required=*/false);
  return document.dump();
}

void AddDataHost(LocalServer& server, const std::string& folder) {
  for (const std::string variant : {"def", "test_1", "test_2"}) {
    server.Get(fmt::format(R"(/tide_mart/data_v5_coral_keeper_{}\.json)", variant),
               [folder, variant](const LocalServer::Request&) {
                 return LocalServer::Reply{MakeBalanceDocument(folder, variant)};
               });
  }
}

}  // namespace tide
