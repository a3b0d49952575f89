/*
 * Keeps a table as one flat run of text cells, row after row, and parses a cell anew each time it
 * is read. Store fills the cells, and the readers all go through Text, which checks the row.
 * Content that a reader cannot use ends in Fail, which throws a DataError.
 */
#include "game/boot_data/balance_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/decimal.h"

namespace tide {

BalanceTable::BalanceTable(const TableLayout& layout)
    : layout_(layout), cells_(layout.rows * layout.cells.size()) {}

void BalanceTable::Store(int row, int cell, std::string text) {
  // The bounds check covers only the flat position, so the caller must keep `cell` below Width():
  // with a width of 10, row 0, cell 12 is row 1, cell 2.
  cells_.at(row * layout_.Width() + cell) = std::move(text);
}

const std::string& BalanceTable::Text(int row, int cell) const {
  if (row < 0 || row >= layout_.rows) Fail(row, cell, "there is no such row");
  return cells_[row * layout_.Width() + cell];
}

const std::string& BalanceTable::TextWithin(int row, int cell, int max_characters) const {
  const std::string& text = Text(row, cell);
  // Each character has one byte that is not a continuation byte, 10xxxxxx.
  const auto starts_character = [](char byte) {
    // The cast matters where char is signed: 0xA9 shifts to 2 as unsigned, but to -2 as a negative
    // char.
    return (static_cast<unsigned char>(byte) >> 6) != 2;
  };
  const auto characters = std::ranges::count_if(text, starts_character);
  if (characters > max_characters) {
    Fail(row, cell,
         fmt::format("a text of {} characters is longer than {}", characters, max_characters));
  }
  return text;
}

int BalanceTable::Int(int row, int cell) const {
  const std::optional<int> value = ParseDecimal<int>(Text(row, cell));
  if (!value) Fail(row, cell, fmt::format("\"{}\" is not an integer", Text(row, cell)));
  return *value;
}

int BalanceTable::IntOr(int row, int cell, int fallback) const {
  // Only unreadable text gives the fallback; a bad row still throws.
  return ParseDecimal<int>(Text(row, cell)).value_or(fallback);
}

int BalanceTable::IntWithin(int row, int cell, int low, int high) const {
  const int value = Int(row, cell);
  if (value < low || value > high) {
    Fail(row, cell, fmt::format("{} is not within {} to {}", value, low, high));
  }
  return value;
}

int BalanceTable::Entry(int row, int cell, int entry) const {
  std::string_view rest = Text(row, cell);
  int skipped = 0;
  for (std::size_t comma; skipped < entry && (comma = rest.find(',')) != rest.npos; ++skipped) {
    rest.remove_prefix(comma + 1);
  }
  const std::optional<int> value = ParseDecimal<int>(rest.substr(0, rest.find(',')));
  // For "10,20,30", entry 2 skips two commas and reads 30. Entry 3 also stops at 30 with `skipped`
  // at 2, and this test rejects it, as it does a negative entry.
  if (skipped != entry || !value) {
    Fail(row, cell, fmt::format("\"{}\" has no integer at entry {}", Text(row, cell), entry));
  }
  return *value;
}

int BalanceTable::Count(int row, int cell) const {
  return 1 + static_cast<int>(std::ranges::count(Text(row, cell), ','));
}

void BalanceTable::Fail(int row, int cell, std::string_view problem) const {
  throw DataError(fmt::format("data error in {}, row {}, cell {}: {}", layout_.DocumentMember(),
                              row, layout_.cells[cell], problem));
}

}  // namespace tide
