#pragma once

#include <string>
#include <vector>

namespace tide {

// A CSV sheet whose first row names its columns. Blanks around a cell, empty lines and lines that
// begin with "#" are skipped. A cell with commas in it stands in double quotes.
struct Sheet {
  // Throws for a row that is not as wide as the header.
  static Sheet Parse(const std::string& text);

  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace tide
