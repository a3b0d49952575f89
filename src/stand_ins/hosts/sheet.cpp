#include "stand_ins/hosts/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tide {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (const char letter : line) {
    if (letter == '"') {
      quoted = !quoted;
    } else if (letter == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += letter;
    }
  }
  for (std::string& cell : cells) cell = std::string(Trimmed(cell));
  return cells;
}

}  // namespace

Sheet Sheet::Parse(const std::string& text) {
  Sheet sheet;
  std::istringstream lines(text);
  std::string raw;
  for (int number = 1; std::getline(lines, raw); ++number) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.starts_with('#')) continue;
    if (sheet.columns.empty()) {
      sheet.columns = Cells(line);
    } else if (sheet.rows.emplace_back(Cells(line)).size() != sheet.columns.size()) {
      throw std::runtime_error(fmt::format("line {} has {} cells, the header has {}", number,
                                           sheet.rows.back().size(), sheet.columns.size()));
    }
  }
  return sheet;
}

}  // namespace tide
