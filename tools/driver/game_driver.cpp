/*
 * Drives the game from outside by running frames one at a time and feeding its pointer. Launch
 * makes the App and fills its preferences, and Start goes on through consent to the "game" scene.
 * Waits and gestures come down to Step, which alone moves the clock and the frame count during
 * play. Calls that need the game go through GetApp, which throws when none is running.
 */
#include "driver/game_driver.h"

#include <cstdlib>

#include "engine/render/gl_window.h"
#include "engine/render/scene_renderer.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_rect.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "stand_ins/ads/full_screen_ad.h"
#include "stand_ins/stand_ins.h"

namespace tide {
namespace {

// The play scene builds its map in one frame and binds it in the next.
constexpr int kSetUpFrames = 3;

// Rounds to the nearest frame: 0.1 s is 6 frames, and less than half a frame is none.
int FramesIn(GameDriver::Duration span) {
  return static_cast<int>(std::lround(span / GameDriver::kFrame));
}

}  // namespace

GameDriver::GameDriver()
    : error_counter_(
          [this](LogLevel level, std::string_view) { errors_ += level == LogLevel::kError; }) {
  options.data_dir = temp_folder_.Path();
  options.settings = Settings::Load();
}

// Defined here because the header only declares GlWindow and SceneRenderer, and unique_ptr needs
// the whole types to delete them.
GameDriver::~GameDriver() = default;

void GameDriver::Start(const PreparedSave& save) {
  Launch(save);
  // Whichever comes first ends the wait, since a launcher that does not ask goes straight on to
  // the game.
  RunUntil([this] { return ConsentAsked() || GetWorld().SceneName() == "game"; });
  if (ConsentAsked()) AnswerConsent(true);
  if (!RunUntilScene("game")) {
    throw std::runtime_error("the game did not get past the scene " + GetWorld().SceneName());
  }
  RunFrames(kSetUpFrames);
}

void GameDriver::Launch(const PreparedSave& save) {
  if (app_) throw std::logic_error("the game is running already");
  // The device outlives the App, so a request from the last run would still stand.
  device.quit_requested = false;
  app_ = std::make_unique<App>(options, clock, device);
  // Prefs() reaches the store through the App's world, so the save can go in only once the App
  // exists, but it must be there before the first frame.
  save.WriteTo(Prefs());
  if (asked_consent_before)
    ZK::PTT::PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(GetWorld());
}

void GameDriver::Quit() {
  GetApp().Quit();
  app_.reset();
}

void GameDriver::Restart(Duration away) {
  Quit();
  clock.Advance(away);
  Start();
}

// Pending requests are given their chance first, then the clock moves, so that the frame already
// sees the new time.
void GameDriver::Step() {
  GetApp().FinishPendingIo(io_patience);
  clock.Advance(kFrame);
  app_->Step(static_cast<float>(kFrame.count()));
  ++frames_;
}

void GameDriver::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void GameDriver::RunFor(Duration span) { RunFrames(FramesIn(span)); }

// The condition is tested before the first frame and again after the last: a limit of 30 s allows
// 1800 frames and 1801 tests, and a limit of zero tests once and runs nothing.
bool GameDriver::RunUntil(const std::function<bool()>& done, Duration limit) {
  for (int frames_left = FramesIn(limit); !done(); Step()) {
    if (frames_left-- <= 0) return false;
  }
  return true;
}

bool GameDriver::RunUntilScene(std::string_view scene, Duration limit) {
  return RunUntil([&] { return GetWorld().SceneName() == scene; }, limit);
}

void GameDriver::Press(const Vec2& position) {
  GetWorld().pointer.Press(position);
  Step();
}

void GameDriver::Move(const Vec2& position) {
  GetWorld().pointer.Move(position);
  Step();
}

void GameDriver::Release() {
  Pointer& pointer = GetWorld().pointer;
  pointer.Release(pointer.Position());
  Step();
}

void GameDriver::Tap(const Vec2& position) {
  Press(position);
  Release();
}

void GameDriver::Tap(Object& element) {
  if (!element.ActiveInTree()) throw std::runtime_error(element.Path() + " is not showing");
  Tap(element.Get<UiRect>().ScreenRect().Center());
}

void GameDriver::TapWhenReady(std::string_view path) {
  // Starts off the screen, so that the first look does not pass for a button at rest.
  Vec2 pixel(-1);
  const auto ready = [&] {
    // Get would throw for a missing top object; here its absence only means waiting another frame.
    if (!GetWorld().Find(path.substr(0, path.find('/')))) return false;
    // Keeps the centre of the previous look, so the button counts as at rest once two looks in a
    // row agree.
    const Vec2 before = std::exchange(pixel, Get<UiRect>(path).ScreenCenter());
    const UiElement* top = GetWorld().Use<UiInput>().ElementAt(pixel);
    return pixel == before && top && &top->Owner() == &Get(path);
  };
  if (!RunUntil(ready)) throw std::runtime_error(fmt::format("{} cannot be tapped", path));
  Tap(pixel);
}

void GameDriver::Drag(const Vec2& from, const Vec2& to, Duration span) {
  Press(from);
  // At least one move, so that even a zero span reaches `to`. A drag of 0.1 s takes 8 frames: the
  // press, 6 moves and the release.
  const int frames = std::max(FramesIn(span), 1);
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
  Release();
}

Object* GameDriver::ConsentCard() {
  for (const char* name : {"ConsentFlow", "ConsentDialog"}) {
    if (Object* dialog = GetWorld().Find(name)) return &dialog->Child("Window/base");
  }
  return nullptr;
}

void GameDriver::AnswerConsent(bool agree) {
  // A window takes no input while it fades in.
  const auto open = [this] {
    // The card's parent is "Window", whose group carries the fade; its alpha is exactly 1 when the
    // fade is over.
    return ConsentAsked() && ConsentCard()->Parent()->Get<UiGroup>().color.a == 1;
  };
  if (!RunUntil(open)) throw std::runtime_error("nobody asks for consent");
  Tap(ConsentCard()->Child(agree ? "btn_agree" : "btn_disagree"));
}

bool GameDriver::AdShowing() { return FullScreenAd::Find(GetWorld()) != nullptr; }

void GameDriver::FinishAd() { CloseAdOnce(&FullScreenAd::Finished); }

void GameDriver::SkipAd() { CloseAdOnce(&FullScreenAd::Closable); }

// `ready` picks what to wait for: FinishAd passes Finished and SkipAd passes Closable. The tap on
// the close button is the same for both.
void GameDriver::CloseAdOnce(bool (FullScreenAd::*ready)() const) {
  const Ref<FullScreenAd> ad = FullScreenAd::Find(GetWorld());
  if (!ad) throw std::runtime_error("no ad is showing");
  RunUntil([&] { return std::invoke(ready, *ad); });
  Tap(ad->Owner().Child("btn_close"));
}

AdFaults& GameDriver::Faults() { return GetStandIns().ad_faults; }

App& GameDriver::GetApp() {
  if (!app_) throw std::logic_error("the game is not running");
  return *app_;
}

Object& GameDriver::Get(std::string_view path) {
  // "MainMenu/Window/ok" finds "MainMenu" and then its child "Window/ok". With no slash, substr
  // takes the whole path.
  const std::size_t slash = path.find('/');
  Object* top = GetWorld().Find(path.substr(0, slash));
  if (!top) throw std::runtime_error(fmt::format("no active object for {}", path));
  return slash == path.npos ? *top : top->Child(path.substr(slash + 1));
}

SceneRenderer& GameDriver::Draw() {
  const Vec2 size = GetWorld().screen.size;
  if (!window_ || window_->PixelSize() != size) {
    // The renderer goes before the window, because its GL objects belong to the window's context.
    // A change of screen size makes both anew.
    renderer_.reset();
    window_.reset();
    // SDL reads this when its video starts, so it has to be set before the window is made.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    window_ = std::make_unique<GlWindow>(WindowOptions{.width = static_cast<int>(size.x),
                                                       .height = static_cast<int>(size.y),
                                                       .hidden = true,
                                                       .vsync = false});
    renderer_ = std::make_unique<SceneRenderer>();
  }
  renderer_->Draw(GetWorld());
  return *renderer_;
}

void GameDriver::Screenshot(const std::string& path) { Draw().Screenshot(path); }

}  // namespace tide
