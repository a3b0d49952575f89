#include "app/app.h"

#include "content/scenes/scenes.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "stand_ins/stand_ins.h"

namespace tide {

// Members initialise in the order the header declares them, and each relies on earlier ones: the
// files need folder_, and http_ needs the certificate from stand_ins_.
App::App(AppOptions options, Clock& clock, Device& device)
    : options_(std::move(options)),
      folder_(options_.data_dir),
      log_file_(LogToFile(folder_.File("tidemart.log"))),
      preferences_(folder_.File(kPreferencesFile)),
      key_storage_(folder_.File("device.key")),
      stand_ins_(std::make_unique<StandIns>(options_.settings.stand_ins, folder_, clock, device,
                                            preferences_)),
      http_(stand_ins_->hosts.CertificatePem() + options_.settings.trusted_pem),
      world_(options_.seed) {
  AppConfig& config = options_.settings.config;
  LogInfo("=== Tide Mart {} starts", config.version);
  stand_ins_->hosts.StandInFor(config);
  stand_ins_->bridge.launch_url = options_.launch_url;

  world_.screen.size = options_.screen_size;
  world_.Provide<AppConfig>(config);
  world_.Provide<Clock>(clock);
  world_.Provide<Device>(device);
  world_.Provide<Preferences>(preferences_);
  world_.Provide<KeyStorage>(key_storage_);
  world_.Provide<HttpClient>(http_);
  stand_ins_->ProvideTo(world_);

  RegisterScenes(world_);
  world_.LoadScene(kFirstScene);
}

// Defined here because unique_ptr needs the whole StandIns type to delete it, and the header only
// declares the name.
App::~App() = default;

void App::Step(float seconds) {
  http_.Poll();
  if (!suspended_) world_.Step(seconds);
  preferences_.Save();
}

void App::FinishPendingIo(std::chrono::milliseconds patience) {
  http_.Finish(patience);
  stand_ins_->FinishCallbacks();
}

void App::Suspend() {
  if (std::exchange(suspended_, true)) return;
  world_.Suspend();
  preferences_.Save();
}

void App::Resume() {
  if (!std::exchange(suspended_, false)) return;
  world_.Resume();
  preferences_.Save();
}

void App::Quit() {
  world_.Quit();
  preferences_.SaveLast();
}

}  // namespace tide
