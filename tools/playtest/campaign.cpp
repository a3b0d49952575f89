/*
 * Has the bot play the first `stages` stages and reports how it went. After each frame that the
 * bot steps, the referee watches the game and the trace notes progress. The loop ends when the
 * referee finds the stages completed, when the driver has errors, or when purchases have stopped
 * for too long; the report is then made from the referee's times and a hash of the saved values.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <numeric>

#include "playtest/bot.h"
#include "playtest/commands.h"
#include "playtest/referee.h"

namespace tide {
namespace {

// A bot that has bought nothing for this long never will.
constexpr std::int64_t kHopelessFrames = 15 * 60 * 60;

std::string HashOfStages(const StageValues& values) {
  // Hashes the raw bytes of the values. The result of std::hash depends on the standard library,
  // so compare hashes only between builds that share one.
  const std::string_view bytes(reinterpret_cast<const char*>(&values), sizeof values);
  return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

// Writes a line "frame money points" whenever the money or the points of all stages change, each
// straight to the file, so that what a killed run had played can be told from what it saved.
class PlayTrace {
 public:
  explicit PlayTrace(const std::string& path)
      : file_(path.empty() ? -1 : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {
    if (!path.empty() && file_ < 0) throw std::runtime_error("cannot write " + path);
  }
  ~PlayTrace() {
    if (file_ >= 0) close(file_);
  }
  // A copy would share the descriptor, and the two destructors would close it twice.
  PlayTrace(const PlayTrace&) = delete;
  PlayTrace& operator=(const PlayTrace&) = delete;

  void Watch(GameDriver& driver) {
    if (file_ < 0) return;
    const StageValues& saved = driver.Main();
    const auto sum = [](const auto& cells) {
      return std::accumulate(cells.begin(), cells.end(), 0LL);
    };
    const std::pair now(sum(saved.data_money), sum(saved.data_complete));
    // last_ starts at -1 for both, so sums of zero on the first frame still get a line.
    if (std::exchange(last_, now) == now) return;
    const std::string line = fmt::format("{} {} {}\n", driver.Frames(), now.first, now.second);
    if (write(file_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      throw std::runtime_error("the trace could not be written");
    }
  }

 private:
  int file_;
  std::pair<long long, long long> last_{-1, -1};
};

}  // namespace

Report RunCampaign(GameDriver& driver, int stages, const std::string& trace_path) {
  PlayTrace trace(trace_path);
  // Set before Start, so that the game begins with this answer in place.
  driver.asked_consent_before = false;
  driver.Start();
  Referee referee(driver);
  Bot bot(driver);
  bot.after_frame = [&] {
    referee.Watch();
    trace.Watch(driver);
  };

  int purchases = 0;
  std::int64_t last_purchase = 0;
  // `stages` must not exceed the number the referee keeps, or the span would reach past its end.
  const auto played = std::span(referee.stages).first(stages);
  const auto done = [&] { return referee.Completed(stages); };
  // The limit is 54,000 frames, which is 15 minutes at 60 frames a second.
  while (!done() && driver.Errors() == 0 && driver.Frames() - last_purchase < kHopelessFrames) {
    bot.Act();
    if (std::exchange(purchases, referee.Purchases()) != purchases) last_purchase = driver.Frames();
  }

  // Reached after errors too, not only after a long time without purchases.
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
