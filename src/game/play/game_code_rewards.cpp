/*
 * Pays out rewards taken with an ad or a ticket. An ad takes two steps: CallReward notes the
 * reward type and shows the ad, and PayEarnedReward pays that type once the ad has been dismissed.
 * A ticket is spent and its reward granted in a single call. Both ways meet in FinishReward, which
 * grants, saves and, after an ad, puts off the next break.
 */
#include "game/play/game_code.h"
#include "game/services/ga_code.h"
#include "game/services/max_code.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

struct Reward {
  int type;
  const char* placement;  // its name in the analytics
};

constexpr Reward kRewards[] = {
    {GameCode::REWARD_TYPE_UPGRADE_STAFF_SPEED, "upgrade_staff_speed"},
    {GameCode::REWARD_TYPE_UPGRADE_STAFF_CAPACITY, "upgrade_staff_capacity"},
    {GameCode::REWARD_TYPE_UPGRADE_STAFF_ADD, "upgrade_staff_add"},
    {GameCode::REWARD_TYPE_UPGRADE_MYSELF_SPEED, "upgrade_myself_speed"},
    {GameCode::REWARD_TYPE_UPGRADE_MYSELF_CAPACITY, "upgrade_myself_capacity"},
    {GameCode::REWARD_TYPE_UPGRADE_MYSELF_PROFIT, "upgrade_myself_profit"},
    {GameCode::REWARD_TYPE_DROP_SPEED, "drop_speed"},
    {GameCode::REWARD_TYPE_DROP_CAPACITY, "drop_capacity"},
    {GameCode::REWARD_TYPE_DROP_MONEY, "drop_money"},
    {GameCode::REWARD_TYPE_DROP_WORKER, "drop_worker"},
    {GameCode::REWARD_TYPE_DROP_STAFF, "drop_staff"},
    {GameCode::REWARD_TYPE_DROP_RICHMAN, "drop_richman"},
    {GameCode::REWARD_TYPE_DROP_X2, "drop_x2"},
    {GameCode::REWARD_TYPE_TIME_OUT_MONEY, "time_out_money"},
    {GameCode::REWARD_TYPE_INCOME_MONEY, "income_money"},
    {GameCode::REWARD_TYPE_SHOP_DAILY, "shop_daily"},
    {GameCode::REWARD_TYPE_SPEED_TIME, "speed_time"},
};

}  // namespace

std::string GameCode::PlacementOf(int type) {
  const Reward* reward = std::ranges::find(kRewards, type, &Reward::type);
  // A type missing from the table gives an empty name rather than an error.
  return reward == std::end(kRewards) ? "" : reward->placement;
}

bool GameCode::PayEarnedReward() {
  // exchange clears the flag as it reads it, so a dismissed ad is paid once, however often this is
  // called.
  if (!std::exchange(maxCode->rewarded_dismissed, false)) return false;
  mainCode->EndRewarded();
  FinishReward(reward_type, true);
  return true;
}

bool GameCode::AdUnderWay() const {
  // A dismissed ad still counts until PayEarnedReward has run, so that no new request overwrites
  // reward_type before it is paid.
  return maxCode->rewarded_playing || maxCode->rewarded_dismissed;
}

void GameCode::CallReward(int _type, int _param, const std::string& _str) {
  if (AdUnderWay() || !maxCode->checkRewarded()) return;
  mainCode->StartRewarded(_str);
  reward_type = _type;
  reward_param = _param;
  maxCode->showRewarded();
}

void GameCode::TakeByAd(int type) {
  PlaySE(SoundCode::SE_CONFIRM);
  CallReward(type, 0, PlacementOf(type));
}

void GameCode::TakeByTicket(int type) {
  PlaySE(SoundCode::SE_CONFIRM);
  // A press without a ticket, or during an ad, costs nothing and grants nothing.
  if (AdUnderWay() || !HasTicket()) return;
  mainCode->RemoveTicket(1);  // saved with the reward
  mainCode->gaCode->UseTicket(PlacementOf(type));
  reward_type = type;
  FinishReward(type, false);
  Refresh();
}

void GameCode::TakeByTicketOrAd(int type) { HasTicket() ? TakeByTicket(type) : TakeByAd(type); }

void GameCode::FinishReward(int _reward_type, bool _break_time_refresh) {
  GrantReward(_reward_type);
  // Saving follows the grant, so a ticket spent in TakeByTicket and what it bought are covered by
  // the same save.
  SaveClaim();
  if (!_break_time_refresh) return;
  // Whoever has just watched an ad is spared the next break for a while.
  mainCode->break_time = static_cast<float>(dataCode->BREAK_TIME_REFRESH);
  ResetBreakTimeCountBase();
}

void GameCode::GrantReward(int type) {
  switch (type) {
    case REWARD_TYPE_UPGRADE_STAFF_SPEED:
    case REWARD_TYPE_UPGRADE_STAFF_CAPACITY:
    case REWARD_TYPE_UPGRADE_STAFF_ADD:
      // The subtraction turns the type into 0, 1 or 2, so the three constants must stay
      // consecutive and in the order UpgradeStaff expects.
      UpgradeStaff(type - REWARD_TYPE_UPGRADE_STAFF_SPEED, 0);
      return UpgradeRefresh();
    case REWARD_TYPE_UPGRADE_MYSELF_SPEED:
    case REWARD_TYPE_UPGRADE_MYSELF_CAPACITY:
    case REWARD_TYPE_UPGRADE_MYSELF_PROFIT:
      UpgradeMyself(type - REWARD_TYPE_UPGRADE_MYSELF_SPEED, 0);
      return UpgradeRefresh();
    case REWARD_TYPE_TIME_OUT_MONEY:
      GrantMoney(mainCode->time_out_money_param);
      return WithdrawMissingMoney();
    case REWARD_TYPE_INCOME_MONEY:
      return GrantIncome(kIncomeRewardFactor);
    case REWARD_TYPE_SHOP_DAILY:
      return GrantDailyStamp();
    case REWARD_TYPE_SPEED_TIME:
      WearSpeedBoots(dataCode->DROP_SPEED_EQUIPMENT_TIME);
      CloseSpeedTime();
      return PlaySE(SoundCode::SE_BOOST);
  }
  // Drop rewards are tested as one unbroken range; a type outside it that no case names grants
  // nothing.
  if (type >= REWARD_TYPE_DROP_SPEED && type <= REWARD_TYPE_DROP_X2) GrantDrop(type);
}

void GameCode::GrantDrop(int type) {
  const DropCode* drop = OfferedDrop();
  // The reward depends on the drop's own values, so nothing is paid if it is no longer on offer.
  if (!drop) return;
  const bool money = type == REWARD_TYPE_DROP_MONEY || type == REWARD_TYPE_DROP_RICHMAN;
  if (money) {
    GrantMoney(drop->param0);
  } else if (type == REWARD_TYPE_DROP_SPEED) {
    WearSpeedBoots(drop->param1);
  } else if (type == REWARD_TYPE_DROP_CAPACITY) {
    StartBoost(myselfCode->drop_capacity_equipment_timer, kCapacityTimer, drop->param1);
  } else if (type == REWARD_TYPE_DROP_X2) {
    StartBoost(myselfCode->drop_x2_equipment_timer, kX2Timer, drop->param1);
  } else {
    auto& extra_hands = type == REWARD_TYPE_DROP_WORKER ? mainCode->data_drop_worker_add
                                                        : mainCode->data_drop_staff_add;
    ++extra_hands[map_index];
    SaveLater();
  }
  // Must follow the last use of the drop's parameters, since it sends the drop to its destroy
  // status.
  RemoveOfferedDrop();
  if (!money) PlaySE(SoundCode::SE_BOOST);
}

void GameCode::StartBoost(float& timer, int hud_timer, int seconds) {
  // Sets the time rather than adding to it: a 60 second boost taken with 20 left runs for 60, not
  // 80.
  timer = static_cast<float>(seconds);
  myselfCode->KeepBoosts();
  ShowDropTimer(hud_timer, true);
  UpdateDropTimer();
  myselfCode->Refresh();
}

void GameCode::WearSpeedBoots(int seconds) {
  // Set first, because StartBoost ends by refreshing the player.
  myselfCode->motion_name_add = "_SB";
  StartBoost(myselfCode->drop_speed_equipment_timer, kSpeedTimer, seconds);
}

void GameCode::GrantIncome(int factor) {
  // The store is emptied as it is read, so a second call would find 0 to pay.
  GrantMoney(SaturatingProduct(std::exchange(mainCode->data_income[map_index], 0), factor));
  OpenWindowIncome(false);
}

DropCode* GameCode::OfferedDrop() const {
  // The slot is looked up before the window is tested, so drop_index must be a valid index even
  // while the window is closed.
  DropCode* drop = objectDrop.at(drop_index).Get();
  return window_drop && drop && drop->status == DropCode::DROP_STATUS_UI ? drop : nullptr;
}

void GameCode::RemoveOfferedDrop() {
  // The status changes while the window is still open, because OfferedDrop gives null once it is
  // closed. Callers must already have found a drop, as the result is used without a test.
  OfferedDrop()->SetStatus(DropCode::DROP_STATUS_DESTROY);
  OpenWindowDrop(false, kNoSlot);
}

}  // namespace tide
