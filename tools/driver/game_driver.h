#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include "app/app.h"
#include "driver/headless_device.h"
#include "driver/manual_clock.h"
#include "driver/prepared_save.h"
#include "driver/temp_folder.h"
#include "game/boot_data/main_code.h"
#include "stand_ins/ads/ad_faults.h"

namespace tide {

class FullScreenAd;
class GlWindow;
class SceneRenderer;

// Runs the real game with no window, at a fixed step and as fast as it can. One seed gives one
// outcome. What cannot be done as asked throws.
class GameDriver {
 public:
  using Duration = std::chrono::duration<double>;
  static constexpr Duration kFrame{1.0 / 60};
  static constexpr Duration kUsualLimit{30};

  // The data folder is a temporary one until `options.data_dir` is set.
  GameDriver();
  ~GameDriver();

  // Read at each start.
  AppOptions options;
  // These two last across restarts. The clock moves on with each frame.
  ManualClock clock;
  HeadlessDevice device;
  // How long, in real time, frames wait for a request before they go on without it.
  std::chrono::milliseconds io_patience{20'000};
  // Starts as a player who has been asked about tracking before, and agreed unless the save says
  // otherwise. Without it the launcher asks, and Start agrees through the pointer.
  bool asked_consent_before = true;

  // --- Life cycle

  // Starts the game and runs it until "game" is loaded and has had its first frames.
  void Start(const PreparedSave& save = {});
  // Starts the game and runs no frame.
  void Launch(const PreparedSave& save = {});
  void Suspend() { GetApp().Suspend(); }
  void Resume() { GetApp().Resume(); }
  void Quit();
  // Ends the game as a crash does, with no word to it.
  void Kill() { app_.reset(); }
  // Quits, lets `away` pass, and starts again.
  void Restart(Duration away = {});
  bool Running() const { return app_ != nullptr; }

  // --- Time

  void Step();
  void RunFrames(int frames);
  void RunFor(Duration span);
  // False when it still does not hold after `limit`.
  bool RunUntil(const std::function<bool()>& done, Duration limit = kUsualLimit);
  bool RunUntilScene(std::string_view scene, Duration limit = kUsualLimit);

  // --- The finger, in pixels from the bottom left. Each call runs the frames that it takes.

  void Press(const Vec2& position);
  void Move(const Vec2& position);
  void Release();
  void Tap(const Vec2& position);
  // Taps the middle of an interface element, which must be showing. Whatever lies on top there
  // takes the tap, as it would a player's.
  void Tap(Object& element);
  void Tap(std::string_view path) { Tap(Get(path)); }
  // Waits until that button is in sight, at rest and not covered, and taps it.
  void TapWhenReady(std::string_view path);
  void Drag(const Vec2& from, const Vec2& to, Duration span);

  // --- Consent and ads, all through the pointer

  // Whether the launcher's dialog or the consent platform's is waiting for an answer.
  bool ConsentAsked() { return ConsentCard() != nullptr; }
  // Waits for the question, and answers it.
  void AnswerConsent(bool agree);
  // Whether an interstitial, a rewarded ad or an app-open ad covers the screen.
  bool AdShowing();
  // Watches that ad to its end, and closes it.
  void FinishAd();
  // Closes it as soon as it can be: a rewarded ad then pays nothing.
  void SkipAd();
  // Makes ads fail, until the next start. One that is loaded already stays loaded.
  AdFaults& Faults();

  // --- Looking

  App& GetApp();
  World& GetWorld() { return GetApp().GetWorld(); }
  StandIns& GetStandIns() { return GetApp().GetStandIns(); }
  Preferences& Prefs() { return GetWorld().Service<Preferences>(); }
  // An active object by its name, or a child of one by "name/child/path".
  Object& Get(std::string_view path);
  template <class T>
  T& Get(std::string_view path) {
    return Get(path).Get<T>();
  }
  MainCode& Main() { return Get<MainCode>("MainCode"); }
  DataCode& Data() { return *Main().dataCode; }

  // Since the driver was made.
  int Errors() const { return errors_; }
  std::int64_t Frames() const { return frames_; }

  // Draws the present frame off screen. The first call makes the GL context.
  SceneRenderer& Draw();
  void Screenshot(const std::string& path);

 private:
  Object* ConsentCard();
  void CloseAdOnce(bool (FullScreenAd::*ready)() const);

  TempFolder temp_folder_;
  std::atomic<int> errors_ = 0;
  LogListener error_counter_;
  std::int64_t frames_ = 0;
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<App> app_;
};

}  // namespace tide
