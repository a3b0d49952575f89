#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/boot_data/balance_layout.h"

namespace tide {

// A cell that does not hold what its reader needs. The message names its table, row and cell.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Rows of text cells, and the ways to read one. A list is integers with commas between them.
class BalanceTable {
 public:
  explicit BalanceTable(const TableLayout& layout);

  const TableLayout& Layout() const { return layout_; }
  void Store(int row, int cell, std::string text);

 protected:
  const std::string& Text(int row, int cell) const;
  const std::string& TextWithin(int row, int cell, int max_characters) const;
  int Int(int row, int cell) const;
  int IntOr(int row, int cell, int fallback) const;
  int IntWithin(int row, int cell, int low, int high) const;
  int Entry(int row, int cell, int entry) const;
  int Count(int row, int cell) const;

 private:
  [[noreturn]] void Fail(int row, int cell, std::string_view problem) const;

  const TableLayout& layout_;
  std::vector<std::string> cells_;
};

// A table whose cells are asked for by name. The compiler looks the names up.
template <const TableLayout& kLayout>
class BalanceTableOf : public BalanceTable {
 public:
  struct Cell {
    consteval Cell(const char* name) {
      while (kLayout.cells[index] != name) ++index;
    }
    int index = 0;
  };

  BalanceTableOf() : BalanceTable(kLayout) {}

  const std::string& Text(int row, Cell cell) const { return BalanceTable::Text(row, cell.index); }
  // For a text that is drawn, which must fit its place. Characters are counted in UTF-8.
  const std::string& TextWithin(int row, Cell cell, int max_characters) const {
    return BalanceTable::TextWithin(row, cell.index, max_characters);
  }
  int Int(int row, Cell cell) const { return BalanceTable::Int(row, cell.index); }
  int IntOr(int row, Cell cell, int fallback) const {
    return BalanceTable::IntOr(row, cell.index, fallback);
  }
  // For a number that serves as an index; both bounds are allowed.
  int IntWithin(int row, Cell cell, int low, int high) const {
    return BalanceTable::IntWithin(row, cell.index, low, high);
  }
  int Entry(int row, Cell cell, int entry) const {
    return BalanceTable::Entry(row, cell.index, entry);
  }
  float Thousandths(int row, Cell cell, int entry) const {
    return Entry(row, cell, entry) / 1000.0f;
  }
  int Count(int row, Cell cell) const { return BalanceTable::Count(row, cell.index); }
};

}  // namespace tide
