/*
 * Reads the command line, sets up one game driver and hands it to the command that was named. Each
 * command gives back a report, which is printed as a single line of JSON, and its "ok" field
 * decides the exit status. An exception from the setup or the command is turned into a report too,
 * so that a reader of the output still gets its line.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/options.h"
#include "playtest/commands.h"
#include "playtest/expected_warnings.h"

namespace {

// The one that is asked for, or both.
std::vector<std::string> ShotLanguages(const std::string& asked) {
  if (!asked.empty()) return {asked};
  return {"en", "ja"};
}

}  // namespace

// What fails outside a command, such as writing the line, still ends with a message and a status.
int main(int argc, char** argv) try {
  using namespace tide;
  Options options;
  std::uint64_t seed = 1;
  int stages = DataCode::USE_MAP_MAX;
  int minutes = 10;
  std::string folder;
  std::string trace;

  CLI::App parser("Plays Tide Mart without a window, and prints a line of JSON.", "playtest");
  // Exactly one command must be named. With fallthrough, the common options may stand after the
  // command as well as before it.
  parser.require_subcommand(1)->fallthrough();
  options.AddCommonTo(parser);
  parser.add_option("--seed", seed, "One seed gives one outcome");
  CLI::App* campaign = parser.add_subcommand(
      "campaign", "Plays to full points, from a new save or on from the one in --data-dir");
  campaign->add_option("--stages", stages)->check(CLI::Range(1, DataCode::USE_MAP_MAX));
  campaign->add_option("--trace", trace, "A file to write the money and points to as they change");
  CLI::App* monkey = parser.add_subcommand("monkey", "Plays amid random taps and restarts");
  monkey->add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber);
  CLI::App* shots = parser.add_subcommand(
      "shots",
      "Saves a PNG of every scene, window and stage, in English and Japanese unless --lang says");
  shots->add_option("folder", folder)->required();
  parser.add_subcommand("bench", "Measures the busiest stage");
  // On a bad command line, or when help is asked for, this returns from main, and no game is set
  // up.
  CLI11_PARSE(parser, argc, argv);

  // The last argument, 0, keeps a driver that the environment already names.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const LogListener console(ConsoleUnlessExpected());
  Report report;
  try {
    GameDriver driver;
    // An option left empty does not touch the driver's own default.
    if (!options.data_dir.empty()) driver.options.data_dir = options.data_dir;
    if (!options.config_file.empty()) driver.options.settings = Settings::Load(options.config_file);
    if (!options.language.empty()) driver.device.language = options.language;
    driver.options.screen_size = options.size;
    driver.options.seed = seed;
    // A subcommand tests true if it was on the command line. One is required, so when the first
    // three are false it was bench.
    report = *campaign ? RunCampaign(driver, stages, trace)
             : *monkey ? RunMonkey(driver, minutes)
             : *shots  ? RunShots(driver, folder, ShotLanguages(options.language))
                       : RunBench(driver);
  } catch (const std::exception& failure) {
    report = {{"ok", false}, {"failure", failure.what()}};
  }
  // A failure's text may hold any bytes, and the line must still be JSON.
  std::cout << report.dump(-1, ' ', false, Report::error_handler_t::replace) << std::endl;
  // A report that lacks "ok" counts as a failure as well.
  return report["ok"] == true ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::cerr << "playtest: " << failure.what() << '\n';
  return EXIT_FAILURE;
}
