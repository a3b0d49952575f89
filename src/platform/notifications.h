#pragma once

#include <cstdint>
#include <string>

namespace tide {

struct NotificationChannel {
  enum class Importance { kLow = 2, kDefault = 3, kHigh = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::kDefault;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  int badge = 0;
  std::string small_icon;
  std::string large_icon;
  // As Clock::LocalSeconds counts.
  std::int64_t fire_time = 0;
};

// Local notifications, which the device keeps and shows while the game is not running.
class Notifications {
 public:
  enum class Permission { kNotAsked, kPending, kAllowed, kDenied };

  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void RequestPermission() = 0;
  virtual Permission PermissionStatus() const = 0;

  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllShown() = 0;
};

}  // namespace tide
