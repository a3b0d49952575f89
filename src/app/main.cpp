#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/desktop_game.h"

int main(int argc, char** argv) {
  using namespace tide;
  try {
    const std::optional<Options> options = Options::Parse(argc, argv);
    if (!options) return EXIT_SUCCESS;
    const LogListener console(
        LogToConsole(options->verbose ? LogLevel::kInfo : LogLevel::kWarning));
    DesktopGame(*options, Settings::Load(options->config_file)).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::string line = failure.what();
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "tidemart: %s\n", line.c_str());
    return EXIT_FAILURE;
  }
}
