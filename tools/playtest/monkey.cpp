/*
 * Lets the bot play while random mischief breaks in on it and the referee looks on. The bot's
 * frame hook does both: it calls the referee, then now and then MakeMischief. Every random draw
 * here comes from one generator, seeded from the driver's options, so adding or moving a draw
 * changes the whole run for a given seed. The run ends when its game time is up, at an error or at
 * a dead end.
 */
#include <optional>

#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/expected_warnings.h"
#include "playtest/referee.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

constexpr int kFramesPerMinute = 60 * 60;
// About once in 240 frames, which at 3600 frames a minute is every four seconds.
constexpr float kMischiefPerFrame = 1.0f / 240;
// A game in which the bot has bought nothing for this long has come to a dead end.
constexpr std::int64_t kDeadEndFrames = 30 * kFramesPerMinute;

// While ads are made to fail their shows, the game is to say so, and it is no fault of the run's.
using FailingShows = std::optional<ExpectedWarnings>;

void MakeMischief(GameDriver& driver, Random& random, FailingShows& failing_shows) {
  const auto anywhere = [&] {
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is left to the compiler, and x and y could change places.
    const float x = random.Float(0, 1);
    return Vec2(x, random.Float(0, 1)) * driver.GetWorld().screen.size;
  };
  if (driver.GetWorld().pointer.Held()) driver.Release();
  const int roll = random.Int(0, 100);
  // Drawn for every roll, though only the drag uses it.
  const Vec2 spot = anywhere();
  // Rolls up to 69 tap, 70 to 87 drag, 88 to 93 suspend, 94 to 97 reset the ad faults, and the
  // rest restart.
  if (roll < 70) {
    for (int taps = random.Int(1, 6); taps > 0; --taps) {
      const Vec2 at = anywhere();
      driver.Tap(at);
      if (random.Chance(0.4f)) driver.Tap(at);
      driver.RunFrames(random.Int(0, 30));
    }
  } else if (roll < 88) {
    driver.Drag(spot, anywhere(), 500ms);
  } else if (roll < 94) {
    driver.Suspend();
    driver.clock.Advance(std::chrono::seconds(random.Int(0, 4000)));
    driver.Resume();
  } else if (roll < 98) {
    driver.Faults().load = random.Chance(0.3f);
    driver.Faults().display = random.Chance(0.3f);
    if (!driver.Faults().display) {
      failing_shows.reset();
    } else if (!failing_shows) {
      failing_shows.emplace("failed to show");
    }
  } else {
    driver.Restart(std::chrono::seconds(random.Int(0, 100'000)));
  }
}

}  // namespace

Report RunMonkey(GameDriver& driver, int minutes) {
  driver.Start();
  Random random(driver.options.seed);
  Referee referee(driver);
  Bot bot(driver);
  FailingShows failing_shows;
  bot.after_frame = [&] {
    referee.Watch();
    if (random.Chance(kMischiefPerFrame)) MakeMischief(driver, random, failing_shows);
  };
  int purchases = 0;
  std::int64_t last_purchase = 0;
  bool dead_end = false;
  // Multiplied in 64 bits, since 600,000 minutes would already make more frames than an int holds.
  while (driver.Frames() < std::int64_t{minutes} * kFramesPerMinute && driver.Errors() == 0) {
    bot.Act();
    if (std::exchange(purchases, referee.Purchases()) != purchases) last_purchase = driver.Frames();
    if (driver.Frames() - last_purchase <= kDeadEndFrames) continue;
    // With all stages complete, a long time without a purchase is no dead end, and the run goes
    // on.
    if (referee.Completed(DataCode::USE_MAP_MAX)) continue;
    driver.Screenshot("monkey_dead_end.png");
    dead_end = true;
    break;
  }
  return {{"ok", driver.Errors() == 0 && referee.stuck_agents == 0 && !dead_end},
          {"errors", driver.Errors()},
          {"frames", driver.Frames()},
          {"purchases", purchases},
          {"dead_end", dead_end}};
}

}  // namespace tide
