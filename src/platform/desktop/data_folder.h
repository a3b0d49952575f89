#pragma once

#include <string>
#include <string_view>

namespace tide {

// The folder that holds what the game keeps. One game at a time has it, for as long as this lives.
class DataFolder {
 public:
  // Makes the folder if need be. Throws when it cannot, or when another game has it.
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  static std::string DefaultPath();

  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
  int lock_ = -1;
};

}  // namespace tide
