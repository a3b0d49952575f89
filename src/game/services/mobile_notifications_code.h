#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

class Notifications;
class UtilityCode;

// The reminders that bring the player back. Times are seconds from now.
class MobileNotificationsCode : public Component {
 public:
  static constexpr const char* CHANEL_ID = "CHANNEL_ID";
  static constexpr int MAX = 7;  // wordings to draw from

  Ref<UtilityCode> utilityCode;

  // The answer changes nothing: reminders are handed over either way.
  void CallRequestAuthorization_Android();
  // Cancels every reminder, scheduled or shown.
  void DeleteSendSchedule();
  // Schedules one reminder with a random wording in the device's language.
  void SetSendSchedule(int time);
  void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                   int elapsedTime);

 private:
  void OnFirstFrame() override;
  Sequence RequestNotificationPermission();
  Notifications& Center() const;
};

}  // namespace tide
