#include "stand_ins/stand_ins.h"

#include "engine/scene/world.h"
#include "platform/desktop/data_folder.h"
#include "platform/device.h"
#include "stand_ins/ads/app_open_stand_in.h"
#include "stand_ins/ads/audio_ad_stand_in.h"
#include "stand_ins/ads/header_bidding_stand_in.h"
#include "stand_ins/ads/mediation_stand_in.h"

namespace tide {

StandIns::StandIns(const StandInSettings& settings, const DataFolder& folder, const Clock& clock,
                   const Device& device, Preferences& preferences)
    : events(folder.File("events.jsonl"), clock),
      game_analytics(events, settings.config_name),
      app_analytics(events),
      attribution(events, preferences),
      review(events),
      notifications(folder.File("notifications.json"), clock),
      social(events),
      bridge(preferences, social),
      ad_faults{.load = !settings.ads_fill},
      hosts(settings, device.Language(), BackEnd(folder.File("backend.sqlite"))),
      settings_(settings) {}

void StandIns::ProvideTo(World& world) {
  world.Provide<GameAnalyticsSdk>(game_analytics);
  world.Provide<AppAnalyticsSdk>(app_analytics);
  world.Provide<AttributionSdk>(attribution);
  world.Provide<Vibration>(vibration);
  world.Provide<ReviewPrompt>(review);
  world.Provide<Notifications>(notifications);
  world.Provide<SocialSdk>(social);
  world.Provide<EngineAnalytics>(engine_analytics);
  world.Provide<NativeBridge>(bridge);
  AddAdSdks(world);
}

void StandIns::FinishCallbacks() { app_open_->FinishCallbacks(); }

void StandIns::AddAdSdks(World& world) {
  Object& sdks = world.CreateObject("AdSdks");
  world.KeepAcrossScenes(sdks);
  MediationStandIn& mediation = sdks.Add<MediationStandIn>(events, settings_, ad_faults);
  mediation.impression_paid.connect([this] { attribution.OnAdImpression(); });
  app_open_ = sdks.Add<AppOpenStandIn>(events, ad_faults);
  world.Provide<AdMediationSdk>(mediation);
  world.Provide<AppOpenAdSdk>(*app_open_);
  world.Provide<HeaderBiddingSdk>(sdks.Add<HeaderBiddingStandIn>(events, ad_faults));
  world.Provide<AudioAdSdk>(sdks.Add<AudioAdStandIn>(events, ad_faults));
}

}  // namespace tide
