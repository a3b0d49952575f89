#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/private_file.h"

namespace tide {

// A private file that lines are appended to, kept within a bound: a line that would take it past
// the bound first moves it to "<path>.1", in place of the one there, and begins a new one.
class RotatingFile {
 public:
  // Throws as PrivateFile does.
  RotatingFile(std::string path, std::int64_t most_bytes);

  // False when not all of it reached the file, as on a full disk; the next line tries again.
  bool Append(std::string_view line);
  const std::string& Path() const { return path_; }

 private:
  void Rotate();
  void Reopen();

  std::string path_;
  std::int64_t most_bytes_;
  PrivateFile file_;
  std::int64_t size_;
};

}  // namespace tide
