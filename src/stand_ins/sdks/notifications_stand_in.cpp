#include "stand_ins/sdks/notifications_stand_in.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/clock.h"

namespace tide {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, channel, title, text, badge, small_icon,
                                   large_icon, fire_time)

NotificationsStandIn::NotificationsStandIn(std::string path, const Clock& clock)
    : path_(std::move(path)), clock_(clock) {
  std::ifstream file(path_);
  if (!file) return;
  try {
    kept_ = nlohmann::json::parse(file);
  } catch (const nlohmann::json::exception& failure) {
    LogWarning("cannot read {}: {}", path_, failure.what());
  }
}

void NotificationsStandIn::Schedule(const Notification& notification) {
  if (!channels_.contains(notification.channel)) return;
  kept_.push_back(notification);
  Store();
}

void NotificationsStandIn::Cancel(bool shown) {
  const std::int64_t now = clock_.LocalSeconds();
  std::erase_if(kept_, [&](const Notification& kept) { return (kept.fire_time <= now) == shown; });
  Store();
}

void NotificationsStandIn::Store() const {
  std::ofstream file(path_);
  if (!(file << nlohmann::json(kept_).dump(2) << std::endl)) LogWarning("cannot write {}", path_);
}

}  // namespace tide
