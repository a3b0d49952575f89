/*
 * Creates the long-lived services of the game and wires them to each other. MainCode comes first,
 * and most of the others are then stored in it; helpers build the sound object and the back-end
 * client, which have children of their own. A link is copied from a field of MainCode only after
 * that field has been set, so the order of the statements in BuildMainScene matters.
 */
#include <fmt/core.h>

#include "content/scenes/scenes.h"
#include "content/store/store.h"
#include "content/ui/title_screen.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "game/_Quilmer/Scripts/Controller/quilmer_controller.h"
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
#include "game/services/quilmer_code.h"
#include "platform/app_config.h"

namespace tide {
namespace {

// Puts DontDestroyCode on the object before the component itself, and returns the component, whose
// object is reached through Owner. Extra arguments go to the component by reference, so pass named
// objects, not temporaries.
template <class Code, class... Args>
Code& AddPersistent(World& world, std::string name, Args&... args) {
  Object& object = world.CreateObject(std::move(name));
  object.Add<DontDestroyCode>();
  return object.Add<Code>(args...);
}

SoundCode& AddSound(World& world) {
  SoundCode& sound = AddPersistent<SoundCode>(world, "SoundCode");
  // The return type is spelled out because a plain lambda would return the Object by value instead
  // of the child itself.
  const auto source = [&](std::string name) -> Object& {
    return sound.Owner().AddChild(std::move(name)).Add<AudioSource>().Owner();
  };
  sound.objectAudioBGM = source("AudioBGM");
  sound.objectAudioSE0 = source("AudioSE0");
  sound.objectAudioSE1 = source("AudioSE1");
  sound.objectAudioSE2 = source("AudioSE2");
  sound.objectAudioSE3 = source("AudioSE3");
  sound.audioClipBgm[0] = AudioClip(BakedPath("sound/bgm0.wav"));
  // The array's size decides how many files are loaded, from se0.wav upwards without gaps, so a
  // larger array needs more files too.
  for (std::size_t i = 0; i < sound.audioClipSe.size(); ++i) {
    sound.audioClipSe[i] = AudioClip(BakedPath(fmt::format("sound/se{}.wav", i)));
  }
  return sound;
}

Quilmer::Scriptable::QuilmerAppInfo BackEndInfo(const AppConfig& config) {
  Quilmer::Scriptable::QuilmerAppInfo info{.BaseApiUrl = config.hosts.backend,
                                           .AppKey = config.Key("backend_app_key"),
                                           .AppSecret = config.Key("backend_app_secret")};
  // Each catalogue item is passed on as its id and key, in catalogue order, so the back-end client
  // and the store draw on one list.
  for (const CatalogItem& item : Catalog()) info._PurchaseProducts.push_back({item.id, item.key});
  return info;
}

QuilmerCode& AddBackEndClient(World& world, MainCode& main) {
  QuilmerCode& code = AddPersistent<QuilmerCode>(world, "QuilmerCode");
  // The client is a child of the persistent object, so it shares that object's life.
  Object& client = code.Owner().AddChild("Quilmer");
  auto& api = client.Add<Quilmer::QuilmerApiManager>();
  api._requestDataManager = client.Add<Quilmer::QuilmerRequestDataManager>();
  auto& controller = client.Add<Quilmer::QuilmerController>();
  controller._apiManager = api;
  // It is the settings that tell a development back-end from the live one.
  controller._AppInfoAndroid = controller._AppInfoAndroid_Dev =
      BackEndInfo(world.Service<AppConfig>());
  controller._developmentDisplayObject = client.AddChild("DevelopmentDisplay");
  code.mainCode = main;
  code.quilmerController = controller;
  code.quilmerApiManager = api;
  return code;
}

}  // namespace

// The title screen is the one thing made here without AddPersistent.
void BuildMainScene(World& world) {
  AddTitleScreen(world);
  MainCode& main = AddPersistent<MainCode>(world, "MainCode");
  main.dataCode = AddPersistent<DataCode>(world, "DataCode");
  main.utilityCode = AddPersistent<UtilityCode>(world, "UtilityCode");
  main.gaCode = AddPersistent<GACode>(world, "GACode");
  main.soundCode = AddSound(world);
  main.mobileNotificationsCode =
      AddPersistent<MobileNotificationsCode>(world, "MobileNotificationsCode");
  // Reads the link set a few lines above, so UtilityCode has to be created first.
  main.mobileNotificationsCode->utilityCode = main.utilityCode;

  ConnectionCode& connection = AddPersistent<ConnectionCode>(world, "ConnectionCode");
  connection.mainCode = main;
  // Taken from MainCode so that both work on the same DataCode and GACode.
  connection.dataCode = main.dataCode;
  connection.gaCode = main.gaCode;

  // These three are created for their own sake: their references are dropped, and MainCode gets no
  // link to them here.
  AddPersistent<FirebaseAnalyticsCode>(world, "FirebaseAnalyticsCode");
  AddPersistent<MaxCode>(world, "MaxCode");
  AddPersistent<AmazonCode>(world, "AmazonCode");
  main.adMobAppOpenAdCode = AddPersistent<AdMobAppOpenAdCode>(world, "AdMobAppOpenAdCode");
  main.odeeoCode = AddPersistent<OdeeoCode>(world, "OdeeoCode");
  // Needs MainCode twice over: the client keeps a link back to it, and it keeps one to the client.
  main.quilmerCode = AddBackEndClient(world, main);
  // MainCode goes in as a constructor argument, and the object's name comes from the class, so
  // that the two cannot drift apart.
  AddPersistent<TestStore>(world, TestStore::kObjectName, main);
}

}  // namespace tide
