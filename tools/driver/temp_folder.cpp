/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "driver/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tide {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tidemart-XXXXXX") {
  // mkdtemp writes the chosen letters over the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a folder like " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const std::filesystem::path path = File(name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace tide
