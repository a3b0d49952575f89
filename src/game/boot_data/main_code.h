#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/boot_data/pack_texts.h"
#include "game/boot_data/saved_value_mender.h"
#include "game/boot_data/saved_values.h"

namespace tide {

class AdMobAppOpenAdCode;
class GACode;
class MobileNotificationsCode;
class OdeeoCode;
class QuilmerCode;
class SoundCode;
class UtilityCode;

// Owns everything that the player keeps, and the timers that outlive a scene. Others read and
// write the fields directly, and then ask for a save.
class MainCode : public Component, public PackTexts, public GlobalValues, public StageValues {
 public:
  static constexpr int RESET_DAY = 1000;
  static constexpr int RESET_ALL = 2000;

  Ref<DataCode> dataCode;
  Ref<UtilityCode> utilityCode;
  Ref<GACode> gaCode;
  Ref<SoundCode> soundCode;
  Ref<MobileNotificationsCode> mobileNotificationsCode;
  Ref<QuilmerCode> quilmerCode;
  Ref<AdMobAppOpenAdCode> adMobAppOpenAdCode;
  Ref<OdeeoCode> odeeoCode;

  // --- Values of this run, never saved. Times are seconds.

  std::string config_name;  // the variant of the balance document
  float break_time = 0;     // to the next interstitial
  float drop_speed_time = 0;
  float drop_capacity_time = 0;
  float drop_money_time = 0;
  float drop_worker_time = 0;
  float drop_staff_time = 0;
  float drop_richman_time = 0;
  float drop_x2_time = 0;
  int time_out_money_status = 0;
  float time_out_money_timer = 0;
  int time_out_money_param = 0;
  float time_out_money_ignore_timer = 0;
  float vip_customer_timer = 0;
  float vip_car_timer = 0;
  float delivery_timer = 0;
  bool first_pushed_button_stage = false;
  bool offline_check = false;  // an absence is waiting to be paid for
  int offline_sec = 0;
  bool new_income = false;  // an absence has been paid for, and the stage map has not shown it
  float passed_sec_timer = 0;
  int passed_sec = 0;  // played or away, since the daily stamps last took them
  float icon_ad_show_time = 0;
  int icon_ad_show_count = 0;
  float speed_time = 0;  // to the next speed offer
  bool saveing = false;  // the stage being played has unsaved changes
  bool first_load = false;
  int debug_choice = 0;
  int debug_lang = 0;

  // --- Loading and saving. A loaded index is brought into its range.

  void LoadSuperData();
  void SaveSuperData();
  void LoadData(int _map_index);
  // Without `_now` it only sets `saveing`, and the play loop saves within a second.
  void SaveData(bool _now, int _map_index);
  // These two change the memory only.
  void ResetSuperData();
  void ResetData(int _map_index, int _reset);

  // --- Time away (main_code_income.cpp)

  // Counts the last absence and settles it at once: pays for it, or forgets its start when it is
  // too short to pay. A first start can pay only once the balance is in.
  void IncomeResume();
  // Keeps the time played toward the next daily stamp, and when the absence begins.
  void IncomeSuspend();
  // Adds the income of the last absence to every entered stage, once, and forgets its start; all
  // is saved in the same commit. Nothing before the balance is in. True when it paid.
  bool IncomeAdd();
  // The idle-income level that the balance is read at: the saved one, or the top of a balance
  // with fewer levels.
  int IncomeLevel(int _map_index) const;
  // Takes `passed_sec` off the wait for the present daily stamp. True when that ends the wait.
  bool CountDailyWait();
  // Makes the present daily stamp claimable at once. Callers save.
  void EndDailyWait();

  // --- Wallet (main_code_wallet.cpp). Callers check before they remove, and save afterwards.

  void AddTicket(int _num, bool _quilmer);
  // Ordinary tickets go before pack tickets.
  void RemoveTicket(int _num);
  bool CheckRemoveTicket(int _num) const;
  void AddToken(int _num);
  void RemoveToken(int _num);
  bool CheckRemoveToken(int _num) const;

  // Grants the pack of that key, saves, and redraws the play scene.
  void AppPurchaaseBuy(const std::string& id);
  bool CheckEveryTimeNoAds() const;
  bool CheckEveryTimeSpeed() const;
  bool CheckEveryTimeOnePointTwo() const;

  // --- Counting ads (main_code_ads.cpp)

  void StartInterstitial();
  void EndInterstitial() {}
  void StartRewarded(const std::string& _str);
  void EndRewarded() {}
  void TenjinEventStart(int _num);
  void TenjinEventInterstitialCount(int _num);
  void TenjinEventRewardedCount(int _num);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnSuspend() override;
  void OnResume() override;
  void OnQuit() override;

  void ScheduleReminders();
  void ForgetQuitTime();
  void SendCountEvent(const char* prefix, int count, int last_count);

  std::string api_key;
  bool suspended_ = false;
  SavedValueMender mender_;
};

}  // namespace tide
