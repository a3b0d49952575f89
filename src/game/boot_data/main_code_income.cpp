// MainCode: the passing of time, in play and away: the income that it earns, and the wait for the
// next daily stamp.

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/decimal.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/utility_code.h"
#include "game/services/mobile_notifications_code.h"
#include "platform/clock.h"

namespace tide {
namespace {

constexpr int kShortestPaidAbsence = 180;
constexpr int kSecondsPerPayment = 10;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kReminderTimeOfDay = 21 * kHour;
constexpr int kReminderDays = 14;

int Saturated(std::int64_t seconds) {
  return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace

void MainCode::IncomeResume() {
  const auto quit_time = ParseDecimal<std::int64_t>(data_quit_unixtime);
  offline_check = quit_time.has_value();
  offline_sec = 0;
  if (!quit_time) return;
  const Clock& clock = GetWorld().Service<Clock>();
  // A save from an earlier build holds local seconds, which the zone of today best matches.
  const std::int64_t now = data_quit_utc == 1 ? clock.UtcSeconds() : clock.LocalSeconds();
  // A clock that was set back counts as no time away.
  offline_sec = Saturated(now - std::clamp(*quit_time, now - std::numeric_limits<int>::max(), now));
  passed_sec = Saturated(std::int64_t{passed_sec} + offline_sec);
  // Settled at once, so that no crash before a later payment can leave its start in the save, to
  // count the play that follows as time away too.
  if (offline_sec < kShortestPaidAbsence) return ForgetQuitTime();
  IncomeAdd();
}

void MainCode::IncomeSuspend() {
  if (offline_check) {
    // An absence that waits for the balance to be paid for goes on through this one, and the
    // next resume counts all the time since its start again, the play since then included.
    passed_sec = 0;
  } else {
    CountDailyWait();
    data_quit_unixtime = utilityCode->GetNowUnixTime();
    data_quit_utc = 1;
  }
  SaveSuperData();
}

bool MainCode::IncomeAdd() {
  if (!offline_check || data_quit_unixtime.empty() || offline_sec < kShortestPaidAbsence ||
      !dataCode->loaded) {
    return false;
  }
  offline_check = false;  // first, so that a data error in one stage cannot pay the others twice
  const std::int64_t payments = offline_sec / kSecondsPerPayment;
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    if (data_open[stage] == 0 || data_continue[stage] != 1) continue;
    const int level = IncomeLevel(stage);
    const std::int64_t earned = payments * dataCode->GetDataMap_Per10Sec(stage, level);
    const std::int64_t cap = dataCode->GetDataMap_IncomeMax(stage, level);
    data_income[stage] = static_cast<int>(std::min(data_income[stage] + earned, cap));
    SaveData(true, stage);
  }
  ForgetQuitTime();
  new_income = true;
  return true;
}

void MainCode::ForgetQuitTime() {
  offline_check = false;
  data_quit_unixtime.clear();
  SaveSuperData();
}

int MainCode::IncomeLevel(int _map_index) const {
  return std::clamp(data_income_level.at(_map_index), 0,
                    dataCode->IncomeLevelCount(_map_index) - 1);
}

bool MainCode::CountDailyWait() {
  if (data_shop_daily_current >= kDailyStamps || data_shop_daily_sec <= 0) return false;
  data_shop_daily_sec -= std::exchange(passed_sec, 0);
  if (data_shop_daily_sec >= 1) return false;
  EndDailyWait();
  return true;
}

void MainCode::EndDailyWait() {
  if (data_shop_daily_current >= kDailyStamps) return;
  data_shop_daily_sec = 0;
  data_shop_daily_status.at(data_shop_daily_current) = kStampClaimable;
  passed_sec = 0;
}

void MainCode::OnFrame() {
  passed_sec_timer += DeltaTime();
  if (passed_sec_timer <= 1) return;
  passed_sec_timer -= 1;
  passed_sec = Saturated(std::int64_t{passed_sec} + 1);
}

void MainCode::OnSuspend() {
  if (!first_load) return;
  LogInfo("=== suspend");
  suspended_ = true;
  IncomeSuspend();
  ScheduleReminders();
}

void MainCode::OnResume() {
  if (!first_load) return;
  LogInfo("=== resume");
  suspended_ = false;
  IncomeResume();
}

void MainCode::OnQuit() {
  if (!first_load) return;
  LogInfo("=== quit");
  // Closing a suspended game must not wipe out the absence that began with the suspend.
  if (!suspended_) IncomeSuspend();
}

void MainCode::ScheduleReminders() {
  mobileNotificationsCode->DeleteSendSchedule();
  const CalendarTime now = GetWorld().Service<Clock>().LocalTime();
  int delay = kReminderTimeOfDay - (now.hour * kHour + now.minute * kMinute + now.second);
  if (delay <= 0) delay += kDay;
  for (int day = 0; day < kReminderDays; ++day) {
    mobileNotificationsCode->SetSendSchedule(delay + day * kDay);
  }
}

}  // namespace tide
