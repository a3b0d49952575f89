#include <unistd.h>

#include <fstream>

#include "engine/render/scene_renderer.h"
#include "game/play/game_code.h"
#include "playtest/busy_shop.h"
#include "playtest/commands.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

constexpr int kSteps = 10'000;
constexpr int kDrawnFrames = 60;
constexpr int kStageSwitches = 100;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

std::vector<double> SortedTimes(int count, const std::function<void()>& work) {
  std::vector<double> times(count);
  for (double& time : times) time = Milliseconds(work);
  std::ranges::sort(times);
  return times;
}

double Median(const std::vector<double>& sorted) { return sorted[sorted.size() / 2]; }

double ResidentMegabytes() {
  double total_pages = 0;
  double resident_pages = 0;
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Report RunBench(GameDriver& driver) {
  // Without the no-ads perk, a break would stop the play loop in the middle of the measurement.
  const PreparedSave save = BusyShop(DataCode::USE_MAP_MAX - 1).With("data_purchase_noads", 1);
  const double start_ms = Milliseconds([&] {
    driver.Start(save);
    driver.Draw().Finish();
  });
  driver.RunFor(60s);

  const std::vector<double> steps = SortedTimes(kSteps, [&] { driver.Step(); });
  RenderStats stats;
  const std::vector<double> frames = SortedTimes(kDrawnFrames, [&] {
    driver.Step();
    SceneRenderer& renderer = driver.Draw();
    renderer.Finish();
    stats = renderer.Stats();
  });

  const double rss_before = ResidentMegabytes();
  const std::vector<double> switches = SortedTimes(kStageSwitches, [&] {
    driver.GetWorld().LoadScene("game");
    driver.Step();
    driver.RunUntil([&] { return driver.Get<GameCode>("GameCode").state == GameCode::STATE_IN; });
    driver.Draw().Finish();
  });
  return {{"ok", driver.Errors() == 0},
          {"step_ms_median", Median(steps)},
          {"step_ms_p999", steps[kSteps * 999 / 1000]},
          {"frame_ms_median", Median(frames)},
          {"draw_calls", stats.draw_calls},
          {"triangles", stats.triangles},
          {"start_ms", start_ms},
          {"stage_switch_ms", Median(switches)},
          {"rss_mb", ResidentMegabytes()},
          {"rss_growth_mb", ResidentMegabytes() - rss_before}};
}

}  // namespace tide
