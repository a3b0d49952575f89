#include "stand_ins/stand_ins.h"

#include "engine/scene/world.h"
#include "platform/desktop/data_folder.h"

namespace tide {

StandIns::StandIns(const StandInSettings& settings, const DataFolder& folder, const Clock& clock,
                   Preferences& preferences)
    : events(folder.File("events.jsonl"), clock),
      game_analytics(events, settings.config_name),
      app_analytics(events),
      attribution(events, preferences),
      review(events),
      notifications(folder.File("notifications.json"), clock) {}

void StandIns::ProvideTo(World& world) {
  world.Provide<GameAnalyticsSdk>(game_analytics);
  world.Provide<AppAnalyticsSdk>(app_analytics);
  world.Provide<AttributionSdk>(attribution);
  world.Provide<Vibration>(vibration);
  world.Provide<ReviewPrompt>(review);
  world.Provide<Notifications>(notifications);
}

}  // namespace tide
