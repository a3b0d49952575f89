#pragma once

#include <chrono>
#include <memory>

#include "app/settings.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/sodium_key_storage.h"
#include "platform/desktop/sqlite_preferences.h"

namespace tide {

class Clock;
class Device;
class StandIns;

struct AppOptions {
  std::string data_dir;
  Settings settings;
  Vec2 screen_size{540, 960};
  std::uint64_t seed = 1;
  std::string launch_url;
};

// One run of the game, from its first scene to its end: the world, and every service that the
// world borrows. It needs no window; its owner feeds the pointer, steps it and draws it.
class App {
 public:
  static constexpr const char* kPreferencesFile = "prefs.sqlite";

  // The clock and the device must outlive it. Throws one line when the game cannot start.
  App(AppOptions options, Clock& clock, Device& device);
  ~App();

  World& GetWorld() { return world_; }
  StandIns& GetStandIns() { return *stand_ins_; }

  // One frame, saved when it ends. A suspended game stands still.
  void Step(float seconds);
  // Waits for the requests under way, so that real time has no say in which frame they end. One
  // that has been running for longer than `patience` is left to run.
  void FinishPendingIo(std::chrono::milliseconds patience);

  // Each of these saves. Suspend and Resume do nothing when the game is that way already.
  void Suspend();
  void Resume();
  void Quit();
  bool Suspended() const { return suspended_; }
  // Empty while all that was played is saved; else why the last save failed.
  std::string Unsaved() const { return preferences_.Unsaved(); }

 private:
  AppOptions options_;
  DataFolder folder_;
  LogListener log_file_;
  SqlitePreferences preferences_;
  SodiumKeyStorage key_storage_;
  std::unique_ptr<StandIns> stand_ins_;
  CurlHttpClient http_;
  World world_;  // last, so that it ends before what it borrows
  bool suspended_ = false;
};

}  // namespace tide
