/*
 * Schedules local reminders through the platform's notification service, worded at random from a
 * table in Japanese or English. The first frame registers the channel that AddSchedule names in
 * each request. SetSendSchedule picks the wording and passes it to AddSchedule, which turns a
 * delay into a time on the local clock. Scheduling leaves earlier reminders alone;
 * DeleteSendSchedule is what clears them.
 */
#include "game/services/mobile_notifications_code.h"

#include "engine/scene/world.h"
#include "game/boot_data/utility_code.h"
#include "platform/clock.h"
#include "platform/notifications.h"

namespace tide {
namespace {

struct Wording {
  const char* title;
  const char* text;
};

struct Reminder {
  Wording japanese;
  Wording english;
};

// MAX fixes the number of rows. One row too many does not compile, but one too few compiles and
// leaves null pointers, which the std::string parameters of AddSchedule cannot take.
constexpr Reminder kReminders[MobileNotificationsCode::MAX] = {
    {{"🏄新たな波が来た🌊", "海がまた魚でいっぱい！今すぐカートで回収しよう！"},
     {"🏄New Wave Incoming🌊",
      "The sea is teeming with fish again! Let's collect them with our carts now!"}},
    {{"🧓お客様待ってます👵💦", "新鮮な魚が満載！さあ、販売を始めよう！"},
     {"🧓Customers Awaiting👵💦", "Fresh fish in stock! Let's start selling!"}},
    {{"⭐️💥アップグレードのチャンス💥⭐️", "稼いだお金でお店を増やそう！"},
     {"⭐️💥Upgrade Opportunity💥⭐️", "Use your earnings to expand the shop!"}},
    {{"✨🤑お得なセール開催中🤑✨", "今だけ特別価格で魚を提供中！見逃すな！"},
     {"✨🤑Special Sale On Now🤑✨",
      "Fish offered at special prices for a limited time only! Don’t miss out!"}},
    {{"💰👍ビッグオーダー到着🚗💨", "VIPが来店しました！今すぐ対応しよう！"},
     {"💰👍Big Order Arrived🚗💨", "A VIP has just visited! Let's attend to them right away!"}},
    {{"🐟🌊大漁のお知らせ🌊🐟", "美味しい魚で大盛況！さらに魚を手に入れよう！"},
     {"🐟🌊Great Catch🌊🐟", "We're a hit with delicious fish! Let's get even more!"}},
    {{"✏️✨新メニュー登場！🐟😋", "お客様に喜ばれる新しい魚料理をチェックして！"},
     {"✏️✨New Menu Item!🐟😋",
      "Check out the new fish dish that's delighting our customers!"}},
};

}  // namespace

void MobileNotificationsCode::CallRequestAuthorization_Android() {
  Start(RequestNotificationPermission());
}

void MobileNotificationsCode::DeleteSendSchedule() {
  Center().CancelAllScheduled();
  Center().CancelAllShown();
}

void MobileNotificationsCode::SetSendSchedule(int time) {
  const Reminder& reminder = kReminders[Rng().Int(0, MAX)];
  const Wording& wording = utilityCode->IsJapanese() ? reminder.japanese : reminder.english;
  AddSchedule(wording.title, wording.text, 0, time);
}

void MobileNotificationsCode::AddSchedule(const std::string& title, const std::string& message,
                                          int badgeCount, int elapsedTime) {
  // The service gets a moment, not a delay: with the local clock at 1000 and an elapsedTime of
  // 3600, fire_time is 4600.
  Center().Schedule({.channel = CHANEL_ID,
                     .title = title,
                     .text = message,
                     .badge = badgeCount,
                     .small_icon = "small",
                     .large_icon = "large",
                     .fire_time = GetWorld().Service<Clock>().LocalSeconds() + elapsedTime});
}

void MobileNotificationsCode::OnFirstFrame() {
  Center().RegisterChannel(
      {CHANEL_ID, "NAME", "Description", NotificationChannel::Importance::kHigh});
}

// Looks at the status once a frame until the player has answered, so the game keeps running
// meanwhile.
Sequence MobileNotificationsCode::RequestNotificationPermission() {
  Center().RequestPermission();
  while (Center().PermissionStatus() == Notifications::Permission::kPending) co_await NextFrame();
}

Notifications& MobileNotificationsCode::Center() const {
  return GetWorld().Service<Notifications>();
}

}  // namespace tide
