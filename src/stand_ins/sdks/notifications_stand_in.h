#pragma once

#include <set>
#include <vector>

#include "platform/notifications.h"

namespace tide {

class Clock;

// Keeps notifications in a JSON file. One whose time has come counts as shown.
class NotificationsStandIn : public Notifications {
 public:
  // Throws as PrivateFile does.
  NotificationsStandIn(std::string path, const Clock& clock);

  void RegisterChannel(const NotificationChannel& channel) override {
    channels_.insert(channel.id);
  }
  void RequestPermission() override { permission_ = Permission::kAllowed; }
  Permission PermissionStatus() const override { return permission_; }

  // One for a channel that was never registered is dropped.
  void Schedule(const Notification& notification) override;
  void CancelAllScheduled() override { Cancel(/*shown=*/false); }
  void CancelAllShown() override { Cancel(/*shown=*/true); }

  // Scheduled and shown alike.
  const std::vector<Notification>& Kept() const { return kept_; }

 private:
  void Cancel(bool shown);
  void Store() const;

  std::string path_;
  const Clock& clock_;
  std::set<std::string> channels_;
  Permission permission_ = Permission::kNotAsked;
  std::vector<Notification> kept_;
};

}  // namespace tide
