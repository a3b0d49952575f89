#include "stand_ins/sdks/notifications_stand_in.h"

#include <fcntl.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/private_file.h"
#include "platform/clock.h"

namespace tide {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, channel, title, text, badge, small_icon,
                                   large_icon, fire_time)

NotificationsStandIn::NotificationsStandIn(std::string path, const Clock& clock)
    : path_(std::move(path)), clock_(clock) {
  const PrivateFile file(path_, O_RDONLY);
  if (!file.IsOpen()) return;
  try {
    kept_ = nlohmann::json::parse(file.ReadAll());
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
  try {
    const PrivateFile file(path_, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.Write(nlohmann::json(kept_).dump(2) + "\n")) {
      throw std::system_error(errno, std::generic_category(), "cannot write " + path_);
    }
  } catch (const std::exception& failure) {
    LogWarning("the reminders are not kept: {}", failure.what());
  }
}

}  // namespace tide
