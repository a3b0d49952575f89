#include <fmt/core.h>

#include "content/scenes/scenes.h"
#include "content/ui/title_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "game/boot_data/connection_code.h"
#include "game/boot_data/dont_destroy_code.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/sound_code.h"
#include "game/boot_data/utility_code.h"
#include "game/services/ad_mob_app_open_ad_code.h"
#include "game/services/amazon_code.h"
#include "game/services/firebase_analytics_code.h"
#include "game/services/ga_code.h"
#include "game/services/max_code.h"
#include "game/services/mobile_notifications_code.h"
#include "game/services/odeeo_code.h"

namespace tide {
namespace {

template <class Code>
Code& AddPersistent(World& world, std::string name) {
  Object& object = world.CreateObject(std::move(name));
  object.Add<DontDestroyCode>();
  return object.Add<Code>();
}

SoundCode& AddSound(World& world) {
  SoundCode& sound = AddPersistent<SoundCode>(world, "SoundCode");
  const auto source = [&](std::string name) -> Object& {
    return sound.Owner().AddChild(std::move(name)).Add<AudioSource>().Owner();
  };
  sound.objectAudioBGM = source("AudioBGM");
  sound.objectAudioSE0 = source("AudioSE0");
  sound.objectAudioSE1 = source("AudioSE1");
  sound.objectAudioSE2 = source("AudioSE2");
  sound.objectAudioSE3 = source("AudioSE3");
  sound.audioClipBgm[0] = AudioClip(BakedPath("sound/bgm0.wav"));
  for (std::size_t i = 0; i < sound.audioClipSe.size(); ++i) {
    sound.audioClipSe[i] = AudioClip(BakedPath(fmt::format("sound/se{}.wav", i)));
  }
  return sound;
}

}  // namespace

void BuildMainScene(World& world) {
  AddTitleScreen(world);
  MainCode& main = AddPersistent<MainCode>(world, "MainCode");
  main.dataCode = AddPersistent<DataCode>(world, "DataCode");
  main.utilityCode = AddPersistent<UtilityCode>(world, "UtilityCode");
  main.gaCode = AddPersistent<GACode>(world, "GACode");
  main.soundCode = AddSound(world);
  main.mobileNotificationsCode =
      AddPersistent<MobileNotificationsCode>(world, "MobileNotificationsCode");
  main.mobileNotificationsCode->utilityCode = main.utilityCode;

  ConnectionCode& connection = AddPersistent<ConnectionCode>(world, "ConnectionCode");
  connection.mainCode = main;
  connection.dataCode = main.dataCode;
  connection.gaCode = main.gaCode;

  AddPersistent<FirebaseAnalyticsCode>(world, "FirebaseAnalyticsCode");
  AddPersistent<MaxCode>(world, "MaxCode");
  AddPersistent<AmazonCode>(world, "AmazonCode");
  main.adMobAppOpenAdCode = AddPersistent<AdMobAppOpenAdCode>(world, "AdMobAppOpenAdCode");
  main.odeeoCode = AddPersistent<OdeeoCode>(world, "OdeeoCode");
}

}  // namespace tide
