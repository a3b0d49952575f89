#pragma once

#include <sigc++/signal.h>

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class DataCode;
class MainCode;
class MaxCode;
class UtilityCode;

// Runs the stage map, on which the player unlocks and enters stages and buys idle income. All that
// lasts is kept in MainCode.
class StageCode : public Component {
 public:
  static constexpr int STATE_NULL = 0;
  static constexpr int STATE_IN = 1000;
  static constexpr int STATE_MAIN = 2000;
  static constexpr int STATE_OUT = 3000;

  Ref<MainCode> mainCode;
  Ref<DataCode> dataCode;
  Ref<UtilityCode> utilityCode;
  Ref<MaxCode> maxCode;

  std::array<Sprite, 2> spriteBalloon;  // an open stage, and the one being played
  std::array<Sprite, 2>
      spriteBtnOutline;  // an income level that can be bought, and one that cannot
  // Has "ButtonStage<i>", "Finger<i>" and "map_usa/img_Stage<i>" for each stage.
  Ref<Object> objectUIMap;
  Ref<Object> objectUIWindowEntry;
  Ref<Object> objectUIWindowReward;
  Ref<Object> objectUIWindowUpgrade;
  Ref<Object> objectUIMoneyBase;
  Ref<Object> objectUICompleteGauge;
  Ref<Object> objectUICartain;

  int state = STATE_NULL;
  int sub = 0;
  int selected_index = 0;
  bool window_entry = false;
  bool window_reward = false;
  bool window_upgrade = false;
  int reward_type = 0;

  // Before a window opens on that stage, for the scene to put up its picture.
  sigc::signal<void(int stage)> stage_selected;

  // --- Buttons. None acts during an ad or once the map is being left, and a window's own act
  // only while it is open.

  void PushedButtonStage(int num);
  void PushedButtonClose();
  void PushedButtonEntryEnter();
  void PushedButtonEntryClose();
  void PushedButtonRewardEnter();
  void PushedButtonRewardClose();
  void PushedButtonUpgradeDo();
  void PushedButtonUpgradePlay();
  void PushedButtonUpgradeClose();

  // --- The selected stage

  bool CheckRemoveMoney(int num) const;
  void RemoveMoney(int num);
  // With `_transaction` the stage pays its bonus on entry.
  void ChangeMapAndGotoStage(bool _transaction);
  void FinishReward(int _reward_type);

  // --- Drawing (stage_code_views.cpp). The windows always show the selected stage.

  void MapRefresh();
  void RefreshIncome();
  bool CheckWindowOpen() const { return window_entry || window_reward || window_upgrade; }
  void OpenWindowEntry(bool _open);
  void OpenWindowReward(bool _open);
  void OpenWindowUpgrade(bool _open);
  void EntryWindowRefresh(int _map_index);
  void RewardWindowRefresh(int _map_index);
  void UpgradeWindowRefresh(int _map_index);

 private:
  // The price of the level after the last.
  static constexpr int kNoNextLevel = -1;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  // A reward that an ad has earned is paid, though the ad is still open.
  void OnSuspend() override { PayEarnedReward(); }
  void OnQuit() override { PayEarnedReward(); }
  // False when no ad has earned a reward.
  bool PayEarnedReward();

  // Plays the clip in step 0, and is true in the frame in which it has ended.
  bool RunCurtain(const char* clip);
  void ChangeState(int next);
  bool TakesButtons() const;
  void PlaySE(int num);
  int IncomeLevelPrice() const;
  bool CanBuyIncomeLevel() const;

  Object& StageButton(int stage) const;
  void StageRefresh(int stage);
  // False when another window keeps it from opening.
  bool SetWindowFlag(bool& flag, bool open);
};

}  // namespace tide
