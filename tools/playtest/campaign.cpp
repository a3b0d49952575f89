#include <cmath>

#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/referee.h"

namespace tide {
namespace {

// A bot that has bought nothing for this long never will.
constexpr std::int64_t kHopelessFrames = 15 * 60 * 60;

std::string HashOfStages(const StageValues& values) {
  const std::string_view bytes(reinterpret_cast<const char*>(&values), sizeof values);
  return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

}  // namespace

Report RunCampaign(GameDriver& driver, int stages) {
  driver.asked_consent_before = false;
  driver.Start();
  Referee referee(driver);
  Bot bot(driver);
  bot.after_frame = [&referee] { referee.Watch(); };

  int purchases = 0;
  std::int64_t last_purchase = 0;
  const auto played = std::span(referee.stages).first(stages);
  const auto done = [&] {
    return std::ranges::all_of(played, [](const auto& stage) { return stage.complete != 0; });
  };
  while (!done() && driver.Errors() == 0 && driver.Frames() - last_purchase < kHopelessFrames) {
    bot.Act();
    int now = 0;
    for (const auto& stage : referee.stages) now += stage.purchases;
    if (std::exchange(purchases, now) != now) last_purchase = driver.Frames();
  }

  if (!done()) {
    driver.Screenshot("campaign_stalled.png");
    LogWarning("the campaign stalled; see campaign_stalled.png");
  }

  Report report{{"ok", done() && driver.Errors() == 0 && referee.stuck_agents == 0},
                {"errors", driver.Errors()},
                {"stuck_agents", referee.stuck_agents},
                {"save_hash", HashOfStages(driver.Main())}};
  for (const auto& stage : played) {
    report["stages"].push_back({{"first_sale_s", std::lround(stage.first_sale)},
                                {"clear_s", std::lround(stage.clear)},
                                {"complete_s", std::lround(stage.complete)},
                                {"longest_wait_s", std::lround(stage.longest_wait)}});
  }
  return report;
}

}  // namespace tide
