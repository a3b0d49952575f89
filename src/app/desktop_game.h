#pragma once

#include <chrono>

#include "app/app.h"
#include "app/options.h"
#include "engine/audio/audio_output.h"
#include "engine/render/gl_window.h"
#include "engine/render/scene_renderer.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/system_clock.h"

namespace tide {

// The game in a window, with sound, on the real clock.
class DesktopGame {
 public:
  // Throws one line when the game cannot start.
  DesktopGame(const Options& options, const Settings& settings);

  // Returns once the player has quit. Throws one line when the last save failed.
  void Run();

 private:
  using RealTime = std::chrono::steady_clock;

  void FollowWindow();
  void CountFrame(RealTime::time_point now, bool drawn);
  // False when the frame could not be shown.
  bool Draw();
  RealTime::duration FrameLength() const;

  SystemClock clock_;
  DesktopDevice device_;
  GlWindow window_;
  EventPump events_{window_};
  SceneRenderer renderer_;
  std::optional<AudioOutput> audio_;
  App app_;
  RealTime::time_point counted_since_ = RealTime::now();
  int drawn_ = 0;
};

}  // namespace tide
