#include <unistd.h>

#include <ctime>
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
constexpr GameDriver::Duration kWarmUp{180};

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

// Since the process began, exec and loading included; to the hundredth of a second.
double MillisecondsSinceExec() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The name in the second field may hold spaces, but not the ")" that ends it.
  std::getline(stat, field, ')');
  constexpr int kStartTimeField = 22;  // counted from the state, which is field 3
  for (int i = 3; i <= kStartTimeField && stat >> field;) ++i;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started_s = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started_s) *
         1000;
}

template <class Slots>
int InUse(const Slots& slots) {
  return static_cast<int>(
      std::ranges::count_if(slots, [](const auto& slot) { return bool(slot); }));
}

// How many of the play controller's agent and drop slots are taken, and how many there are.
std::pair<int, int> SlotsInUse(GameCode& play) {
  const int taken = InUse(play.objectMobAgent) + InUse(play.objectCustomerAgent) +
                    InUse(play.objectWorkerAgent) + InUse(play.objectStaffAgent) +
                    InUse(play.objectCarAgent) + InUse(play.objectDrop) +
                    bool(play.objectDeliveryAgent);
  const auto size = [](const auto& slots) { return static_cast<int>(slots.size()); };
  const int all = size(play.objectMobAgent) + size(play.objectCustomerAgent) +
                  size(play.objectWorkerAgent) + size(play.objectStaffAgent) +
                  size(play.objectCarAgent) + size(play.objectDrop) + 1;
  return {taken, all};
}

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
  driver.Start(save);
  driver.Draw().Finish();
  const double start_ms = MillisecondsSinceExec();
  // The shop fills up, and the drops come, in the first minutes.
  int slots_taken = 0;
  int slots = 0;
  driver.RunUntil(
      [&] {
        const auto [taken, all] = SlotsInUse(driver.Get<GameCode>("GameCode"));
        slots_taken = std::max(slots_taken, taken);
        slots = all;
        return false;
      },
      kWarmUp);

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
          {"slots_in_use", slots_taken},
          {"slots", slots},
          {"stage_switch_ms", Median(switches)},
          {"rss_mb", ResidentMegabytes()},
          {"rss_growth_mb", ResidentMegabytes() - rss_before}};
}

}  // namespace tide
