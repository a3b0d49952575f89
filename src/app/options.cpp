/*
 * Turns the command line into Options with CLI11. Parse declares its own two options beside the
 * shared ones from AddCommonTo, and CLI11 then writes each value straight into the Options object.
 * Bad input leaves as an exception, while help and version requests end in an empty result.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/decimal.h"

namespace tide {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

// For "540x960" the cross is at 3, giving 540 and 960. A part that is no number becomes 0, as does
// the height when there is no cross, so the range check below refuses all of these.
Vec2 ParseSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  const int width = ParseDecimal<int>(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseDecimal<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
    throw CLI::ValidationError("--size", fmt::format("{} is not WIDTHxHEIGHT, each from {} to {}",
                                                     text, kShortestSide, kLongestSide));
  }
  return {width, height};
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  CLI::App parser("Tide Mart: catch fish, sell them, and grow your shop.", "tidemart");
  options.AddCommonTo(parser);
  parser.add_option("--url", options.launch_url, "The URL that the game is launched with")
      ->type_name("URL");
  parser.add_flag("--verbose", options.verbose, "Print the whole log");
  parser.set_version_flag("--version", "Tide Mart " TIDEMART_VERSION);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Prints the help or version text. Other parse errors are not caught here and reach the
    // caller.
    parser.exit(request);
    return std::nullopt;
  }
  return options;
}

// The parser keeps references to these fields and to `this`, so the object must stay in place
// until parsing is over.
void Options::AddCommonTo(CLI::App& parser) {
  // An empty one would fall back on the usual folder, and play on its save unasked.
  parser.add_option("--data-dir", data_dir, "Where the save and the logs are kept")
      ->type_name("DIR")
      ->check([](const std::string& dir) { return dir.empty() ? "names no folder" : ""; });
  parser.add_option("--config", config_file, "Settings to lay over assets/settings.toml")
      ->type_name("FILE");
  parser
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); },
          "The screen in pixels; 540x960 by default")
      ->type_name("WxH");
  parser.add_option("--lang", language, "The language of the game")
      ->check(CLI::IsMember({"en", "ja"}));
}

}  // namespace tide
