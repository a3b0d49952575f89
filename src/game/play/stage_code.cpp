/*
 * Runs the scene in which the player picks a stage, unlocks it with a ticket or an ad, or buys
 * income levels for it. PushedButtonStage stores the choice in selected_index, which the later
 * steps work on, and opens the window that suits the stage. OnFrame leads from the opening curtain
 * through the main state to the closing one, after which the game scene loads. Methods that leave
 * just switch to STATE_OUT, so what the game needs has to be saved before that.
 */
#include "game/play/stage_code.h"

#include "engine/scene/world.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/sound_code.h"
#include "game/boot_data/utility_code.h"
#include "game/play/show_language.h"
#include "game/play/stage_access.h"
#include "game/services/ga_code.h"
#include "game/services/max_code.h"

namespace tide {
namespace {

constexpr int kRewardUnlock = 0;
constexpr const char* kUnlockPlacement = "new_map_unlock";
// The second stage needs no ticket or ad.
constexpr int kGiftStage = 1;

}  // namespace

void StageCode::PushedButtonStage(int num) {
  if (!TakesButtons() || CheckWindowOpen()) return;
  // Set even when the stage turns out to be locked. The window test above keeps it from changing
  // while a window that depends on it is open.
  selected_index = num;
  if (mainCode->data_open.at(num) == kLocked) return PlaySE(SoundCode::SE_CANCEL);

  PlaySE(SoundCode::SE_CONFIRM);
  stage_selected.emit(num);
  // A stage with this mark gets the upgrade window whatever its access; otherwise data_open
  // decides.
  if (mainCode->data_continue[num] == 1) {
    UpgradeWindowRefresh(num);
    OpenWindowUpgrade(true);
  } else if (mainCode->data_open[num] == kFree || num == kGiftStage) {
    EntryWindowRefresh(num);
    OpenWindowEntry(true);
  } else {
    RewardWindowRefresh(num);
    OpenWindowReward(true);
  }
}

void StageCode::PushedButtonClose() {
  if (!TakesButtons()) return;
  PlaySE(SoundCode::SE_CANCEL);
  // Unlike ChangeMapAndGotoStage, this leaves data_map_index as it was, though both ways end in
  // the game scene.
  mainCode->SaveSuperData();
  ChangeState(STATE_OUT);
}

void StageCode::PushedButtonEntryEnter() {
  if (!TakesButtons() || !window_entry) return;
  PlaySE(SoundCode::SE_CONFIRM);
  ChangeMapAndGotoStage(true);
}

void StageCode::PushedButtonEntryClose() {
  if (!TakesButtons() || !window_entry) return;
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowEntry(false);
}

void StageCode::PushedButtonRewardEnter() {
  if (!TakesButtons() || !window_reward) return;
  PlaySE(SoundCode::SE_CONFIRM);
  // A free stage is entered without paying.
  if (mainCode->data_open[selected_index] == kFree) return ChangeMapAndGotoStage(false);

  // Kept for PayEarnedReward, which runs after the ad is over. The ticket path pays at once.
  reward_type = kRewardUnlock;
  // A ticket is used before an ad is tried. With neither at hand nothing happens and the window
  // stays open.
  if (mainCode->CheckRemoveTicket(1)) {
    mainCode->RemoveTicket(1);
    mainCode->SaveSuperData();
    mainCode->gaCode->UseTicket(kUnlockPlacement);
    FinishReward(reward_type);
  } else if (maxCode->checkRewarded()) {
    mainCode->StartRewarded(kUnlockPlacement);
    maxCode->showRewarded();
  }
}

void StageCode::PushedButtonRewardClose() {
  if (!TakesButtons() || !window_reward) return;
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowReward(false);
}

void StageCode::PushedButtonUpgradeDo() {
  if (!TakesButtons() || !window_upgrade || !CanBuyIncomeLevel()) return;
  // The price follows from the present level, so the money has to be taken before the level rises;
  // the other way round would charge for the step after.
  RemoveMoney(IncomeLevelPrice());
  ++mainCode->data_income_level[selected_index];
  mainCode->SaveData(true, selected_index);
  PlaySE(SoundCode::SE_GAIN);
  // RemoveMoney has already redrawn the window, but with the old level.
  UpgradeWindowRefresh(selected_index);
}

void StageCode::PushedButtonUpgradePlay() {
  if (!TakesButtons() || !window_upgrade) return;
  PlaySE(SoundCode::SE_CONFIRM);
  ChangeMapAndGotoStage(false);
}

void StageCode::PushedButtonUpgradeClose() {
  if (!TakesButtons() || !window_upgrade) return;
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowUpgrade(false);
}

bool StageCode::CheckRemoveMoney(int num) const {
  return mainCode->data_money[selected_index] >= num;
}

void StageCode::RemoveMoney(int num) {
  mainCode->data_money[selected_index] -= num;
  UpgradeWindowRefresh(selected_index);
}

void StageCode::ChangeMapAndGotoStage(bool _transaction) {
  mainCode->data_map_index = selected_index;
  if (_transaction) mainCode->data_map_transaction[selected_index] = 1;
  mainCode->SaveSuperData();
  mainCode->SaveData(true, selected_index);
  ChangeState(STATE_OUT);
}

void StageCode::FinishReward(int _reward_type) {
  if (_reward_type != kRewardUnlock) return;
  // Set before the call below, which does the saving.
  mainCode->data_open[selected_index] = kFree;
  ChangeMapAndGotoStage(false);
}

void StageCode::OnCreate() {
  mainCode = GetWorld().Find<MainCode>("MainCode");
  dataCode = GetWorld().Find<DataCode>("DataCode");
  utilityCode = GetWorld().Find<UtilityCode>("UtilityCode");
  maxCode = GetWorld().Find<MaxCode>("MaxCode");
  if (mainCode && dataCode && utilityCode && maxCode) {
    return ShowLanguage(GetWorld(), utilityCode->CheckLanguage(mainCode->debug_lang));
  }
  // Reached when one of the four objects was not found; the other methods use these pointers
  // without testing them.
  SetEnabled(false);
  GetWorld().LoadScene("main");
}

void StageCode::OnFirstFrame() {
  UtilityCode::SetAnimation(*objectUICartain, "anim_ui_cartain_default");
  for (int stage = 0; stage < DataCode::MAP_MAX; ++stage) mainCode->LoadData(stage);
  // Cleared because MapRefresh, next, draws the loaded data anyway.
  mainCode->new_income = false;
  MapRefresh();
  objectUIWindowEntry->SetActive(false);
  objectUIWindowReward->SetActive(false);
  objectUIWindowUpgrade->SetActive(false);
  maxCode->hideBanner();
}

void StageCode::OnFrame() {
  // The states stand still while an ad plays. When a reward is paid the frame ends here, as the
  // payment may already have changed the state.
  if (maxCode->rewarded_playing || PayEarnedReward()) return;
  switch (state) {
    case STATE_NULL:
      return ChangeState(STATE_IN);
    case STATE_IN:
      if (RunCurtain("anim_ui_cartain_open")) ChangeState(STATE_MAIN);
      return;
    case STATE_MAIN:
      // Reading the flag also clears it, so one change of income causes one redraw.
      if (!std::exchange(mainCode->new_income, false)) return;
      MapRefresh();
      if (window_upgrade) UpgradeWindowRefresh(selected_index);
      return;
    case STATE_OUT:
      if (RunCurtain("anim_ui_cartain_close")) GetWorld().LoadScene("game");
      return;
  }
}

bool StageCode::PayEarnedReward() {
  // Cleared as it is read, so that one ad pays once.
  if (!std::exchange(maxCode->rewarded_dismissed, false)) return false;
  mainCode->EndRewarded();
  FinishReward(reward_type);
  return true;
}

// Starts the clip on the first call and returns true on a single call, when the clip has ended.
// sub is 0 before the start, 1 while it plays and 2 afterwards, which keeps the scene from being
// loaded twice.
bool StageCode::RunCurtain(const char* clip) {
  if (sub == 0) {
    UtilityCode::SetAnimation(*objectUICartain, clip);
    sub = 1;
  } else if (sub == 1 && !UtilityCode::CheckIsPlayAnimation(*objectUICartain, clip)) {
    sub = 2;
    return true;
  }
  return false;
}

void StageCode::ChangeState(int next) {
  state = next;
  // RunCurtain needs to begin at 0. Left at 2 by the opening curtain, it would never play the
  // closing one, and the game scene would not load.
  sub = 0;
}

bool StageCode::TakesButtons() const {
  // The dismissed flag covers the time between the end of an ad and PayEarnedReward, so that
  // selected_index cannot move to another stage before the reward is paid.
  return state != STATE_OUT && !maxCode->rewarded_playing && !maxCode->rewarded_dismissed;
}

void StageCode::PlaySE(int num) { mainCode->soundCode->PlaySE(num, false); }

int StageCode::IncomeLevelPrice() const {
  return dataCode->GetDataMap_IncomeUpgradeMoneys(selected_index,
                                                  mainCode->IncomeLevel(selected_index));
}

bool StageCode::CanBuyIncomeLevel() const {
  const int price = IncomeLevelPrice();
  // Levels count from 0: with 5 of them the top is 4, and the last purchase is made at level 3.
  const bool below_top =
      mainCode->data_income_level[selected_index] < dataCode->IncomeLevelCount(selected_index) - 1;
  // The mark for no next level is ruled out first, so that it is not compared with the money as if
  // it were a price.
  return below_top && price != kNoNextLevel && CheckRemoveMoney(price);
}

}  // namespace tide
