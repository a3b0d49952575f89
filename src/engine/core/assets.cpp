#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tide {
namespace {

// Both folders lie beside the executable, so the working directory does not matter.
std::string BesideExecutable(std::string_view folder, std::string_view relative) {
  static const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return home / folder / relative;
}

}  // namespace

std::string AssetPath(std::string_view relative) { return BesideExecutable("assets", relative); }

std::string BakedPath(std::string_view relative) { return BesideExecutable("baked", relative); }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace tide
