#include "game/boot_data/main_code.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/boot_data/sound_code.h"
#include "game/services/odeeo_code.h"
#include "platform/app_config.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace tide {
namespace {

constexpr const char* kHasRunBeforeKey = "check";
constexpr int kFramesPerSecond = 60;
constexpr int kSkinOwnedAndSeen = 2;

}  // namespace

void MainCode::LoadSuperData() {
  Preferences& store = GetWorld().Service<Preferences>();
  // A marker that another tool has made no number still shows that the game ran before; taken for
  // a first run, it would start the globals afresh over the save.
  if (store.HasKey(kHasRunBeforeKey) && !store.HoldsNumber(kHasRunBeforeKey)) {
    LogWarning("the saved {} is no number; using 1", kHasRunBeforeKey);
    store.SetInt(kHasRunBeforeKey, 1);
  }
  if (store.GetInt(kHasRunBeforeKey) == 0) return store.SetInt(kHasRunBeforeKey, 1);
  mender_.TellNotNumbers(LoadGlobals(*this, store));
  mender_.MendGlobals(*this);
}

void MainCode::SaveSuperData() { SaveGlobals(*this, GetWorld().Service<Preferences>()); }

void MainCode::LoadData(int _map_index) {
  mender_.TellNotNumbers(LoadStage(*this, _map_index, GetWorld().Service<Preferences>()));
  if (_map_index >= DataCode::USE_MAP_MAX) return;
  // The boosts are measured by the balance. Until it is in, they are left for the loads of the
  // scenes that come after it.
  const int longest_boost =
      dataCode->loaded ? dataCode->LongestBoost() : std::numeric_limits<int>::max();
  mender_.MendStage(*this, _map_index, longest_boost);
}

void MainCode::SaveData(bool _now, int _map_index) {
  saveing = !_now;
  if (_now) SaveStage(*this, _map_index, GetWorld().Service<Preferences>());
}

void MainCode::ResetSuperData() { static_cast<GlobalValues&>(*this) = {}; }

void MainCode::ResetData(int _map_index, int /*_reset*/) { ResetStage(*this, _map_index); }

void MainCode::OnCreate() {
  GetWorld().time_scale = 1;
  Device& device = GetWorld().Service<Device>();
  device.SetTargetFrameRate(kFramesPerSecond);
  device.SetVSync(false);
  device.SetMultiTouch(false);
  api_key = GetWorld().Service<AppConfig>().Key("attribution_api_key");
}

void MainCode::OnFirstFrame() {
  LoadSuperData();
  data_skin_status[0] = kSkinOwnedAndSeen;
  SaveSuperData();
  soundCode->SetBGMVolume(data_volume);
  soundCode->SetSEVolume(data_volume);
  for (int stage = 0; stage < DataCode::MAP_MAX; ++stage) LoadData(stage);
  config_name = "def";
  first_load = true;
  odeeoCode->Initialize();
  IncomeResume();
}

}  // namespace tide
