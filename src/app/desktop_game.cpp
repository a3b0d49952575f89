#include "app/desktop_game.h"

#include <random>
#include <thread>

#include "engine/core/log.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// How often a minimised game looks whether it has been restored.
constexpr auto kSuspendedFrame = 100ms;
// How often the log hears how many frames were drawn.
constexpr auto kRateReport = 10s;

}  // namespace

DesktopGame::DesktopGame(const Options& options, const Settings& settings)
    : device_(options.language.empty() ? DesktopDevice::LocaleLanguage() : options.language,
              settings.NeedsNetwork()),
      window_({.title = "Tide Mart",
               .width = static_cast<int>(options.size.x),
               .height = static_cast<int>(options.size.y),
               .vsync = false}),
      app_({.data_dir = options.data_dir.empty() ? DataFolder::DefaultPath() : options.data_dir,
            .settings = settings,
            .screen_size = window_.FitPixelSize(),
            .seed = std::random_device()(),
            .launch_url = options.launch_url},
           clock_, device_) {
  // Last, so that a start that is refused says nothing about sound.
  app_.GetWorld().Provide<AudioOutput>(audio_.emplace());
}

void DesktopGame::Run() {
  RealTime::time_point previous = RealTime::now();
  RealTime::time_point due = previous;
  while (!events_.QuitRequested() && !device_.QuitRequested()) {
    FollowWindow();
    const RealTime::time_point now = RealTime::now();
    app_.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    CountFrame(now, !app_.Suspended() && Draw());
    // Frames keep to a beat, but a late one is not made up for.
    due = std::max(due + FrameLength(), RealTime::now());
    std::this_thread::sleep_until(due);
  }
  app_.Quit();
  if (const std::string why = app_.Unsaved(); !why.empty()) {
    throw std::runtime_error("quit without saving the last of the play: " + why);
  }
}

void DesktopGame::CountFrame(RealTime::time_point now, bool drawn) {
  drawn_ += drawn;
  if (now - counted_since_ < kRateReport) return;
  const std::chrono::duration<double> span = now - std::exchange(counted_since_, now);
  LogInfo("=== {:.1f} frames drawn a second", std::exchange(drawn_, 0) / span.count());
}

void DesktopGame::FollowWindow() {
  World& world = app_.GetWorld();
  events_.Pump(world.pointer);
  world.screen.size = window_.FitPixelSize();
  if (events_.Minimized() == app_.Suspended()) return;
  audio_->SetPaused(events_.Minimized());
  if (events_.Minimized()) {
    app_.Suspend();
  } else {
    app_.Resume();
  }
}

bool DesktopGame::Draw() {
  World& world = app_.GetWorld();
  renderer_.DrawCameras(world);
  // The rules step on meanwhile, and the window is drawn again once the shrink lands.
  if (!window_.Fits()) return false;
  renderer_.DrawWindow(world);
  window_.Swap();
  return true;
}

DesktopGame::RealTime::duration DesktopGame::FrameLength() const {
  if (app_.Suspended()) return kSuspendedFrame;
  return RealTime::duration(1s) / device_.TargetFrameRate();
}

}  // namespace tide
