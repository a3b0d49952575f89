#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace tide {

// What the command line says.
struct Options {
  // Nothing when it only asked for the help or the version, which are printed. Throws one line
  // for a bad option.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  // Declares the options that every program which runs the game takes.
  void AddCommonTo(CLI::App& parser);

  // These are empty when not given.
  std::string data_dir;
  std::string config_file;
  std::string language;
  std::string launch_url;

  Vec2 size{540, 960};
  bool verbose = false;
};

}  // namespace tide
