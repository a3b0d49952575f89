#pragma once

#include "stand_ins/event_log.h"
#include "stand_ins/hosts/local_hosts.h"
#include "stand_ins/sdks/app_analytics_stand_in.h"
#include "stand_ins/sdks/attribution_stand_in.h"
#include "stand_ins/sdks/game_analytics_stand_in.h"
#include "stand_ins/sdks/notifications_stand_in.h"
#include "stand_ins/sdks/review_prompt_stand_in.h"
#include "stand_ins/sdks/vibration_stand_in.h"
#include "stand_ins/stand_in_settings.h"

namespace tide {

class DataFolder;
class World;

// The outside world of one run of the game. It outlives the world that it serves.
class StandIns {
 public:
  StandIns(const StandInSettings& settings, const DataFolder& folder, const Clock& clock,
           Preferences& preferences);

  // Lends each stand-in to the world as the service of its kind.
  void ProvideTo(World& world);

  EventLog events;
  GameAnalyticsStandIn game_analytics;
  AppAnalyticsStandIn app_analytics;
  AttributionStandIn attribution;
  VibrationStandIn vibration;
  ReviewPromptStandIn review;
  NotificationsStandIn notifications;
  LocalHosts hosts;
};

}  // namespace tide
