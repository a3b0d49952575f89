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
    // A file name or a setting in the message must not break the line or steer the terminal.
    std::fprintf(stderr, "tidemart: %s\n", Escaped(failure.what()).c_str());
    return EXIT_FAILURE;
  }
}
