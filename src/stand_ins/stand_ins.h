#pragma once

#include "engine/core/ref.h"
#include "platform/engine_analytics.h"
#include "stand_ins/ads/ad_faults.h"
#include "stand_ins/event_log.h"
#include "stand_ins/hosts/local_hosts.h"
#include "stand_ins/sdks/app_analytics_stand_in.h"
#include "stand_ins/sdks/attribution_stand_in.h"
#include "stand_ins/sdks/game_analytics_stand_in.h"
#include "stand_ins/sdks/native_bridge_stand_in.h"
#include "stand_ins/sdks/notifications_stand_in.h"
#include "stand_ins/sdks/review_prompt_stand_in.h"
#include "stand_ins/sdks/social_stand_in.h"
#include "stand_ins/sdks/vibration_stand_in.h"
#include "stand_ins/stand_in_settings.h"

namespace tide {

class AppOpenStandIn;
class DataFolder;
class Device;
class World;

// The outside world of one run of the game. It outlives the world that it serves.
class StandIns {
 public:
  StandIns(const StandInSettings& settings, const DataFolder& folder, const Clock& clock,
           const Device& device, Preferences& preferences);

  // Lends each stand-in to the world as the service of its kind. Those of the ads become part
  // of the world, since they show things in it.
  void ProvideTo(World& world);
  // Waits for what is under way on a stand-in's own thread.
  void FinishCallbacks();

  EventLog events;
  GameAnalyticsStandIn game_analytics;
  AppAnalyticsStandIn app_analytics;
  AttributionStandIn attribution;
  VibrationStandIn vibration;
  ReviewPromptStandIn review;
  NotificationsStandIn notifications;
  SocialStandIn social;
  EngineAnalytics engine_analytics;
  NativeBridgeStandIn bridge;
  AdFaults ad_faults;
  LocalHosts hosts;

 private:
  void AddAdSdks(World& world);

  StandInSettings settings_;
  Ref<AppOpenStandIn> app_open_;
};

}  // namespace tide
