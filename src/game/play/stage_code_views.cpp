// StageCode: what the map and its three windows show.

#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/utility_code.h"
#include "game/play/stage_access.h"
#include "game/play/stage_code.h"
#include "game/play/ui_paths.h"

namespace tide {
namespace {

constexpr float kButtonScale = 0.6f;
// Added to the button's own position, so a button at (100, 200) gets its finger at (90, 160).
constexpr Vec2 kFingerOffset{-10, -40};
constexpr Color kNextStageTint = Color::FromBytes(200, 200, 200);

void SetAmount(Object& root, std::string_view path, int amount) {
  SetText(root, path, UtilityCode::Num2Str(amount));
}

// The window stays active while it fades out.
void Pop(Object& window, std::string_view clip) {
  window.SetActive(true);
  UtilityCode::SetAnimation(window, clip);
}

}  // namespace

// The texts go in first, then StageRefresh decides which of the labels and buttons can be seen.
void StageCode::MapRefresh() {
  RefreshIncome();
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) StageRefresh(stage);
}

// Changes texts only, so it can run alone when an income has changed. Whether the EARN label is
// visible is settled in StageRefresh, so a stage whose income has just left 0 needs a full
// MapRefresh.
void StageCode::RefreshIncome() {
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    const int income = mainCode->data_income[stage];
    SetText(StageButton(stage), "EARN", income > 0 ? "$ " + UtilityCode::Num2Str(income) : "OPEN");
  }
}

// A refused opening returns before the clip starts, so the window that is already open is left
// alone. Closing is not refused and plays the out clip whatever the flag was.
void StageCode::OpenWindowEntry(bool _open) {
  if (!SetWindowFlag(window_entry, _open)) return;
  Pop(*objectUIWindowEntry, _open ? "anim_ui_entry_in" : "anim_ui_entry_out");
}

void StageCode::OpenWindowReward(bool _open) {
  if (!SetWindowFlag(window_reward, _open)) return;
  Pop(*objectUIWindowReward, _open ? "anim_ui_reward_in" : "anim_ui_reward_out");
}

// This window has no clip of its own: it appears and vanishes at once with its flag.
void StageCode::OpenWindowUpgrade(bool _open) {
  if (SetWindowFlag(window_upgrade, _open)) objectUIWindowUpgrade->SetActive(_open);
}

// The argument is ignored and selected_index is read instead, so the selection must be set before
// the window is refreshed.
void StageCode::EntryWindowRefresh(int /*_map_index*/) {
  Object& window = *objectUIWindowEntry;
  SetText(window, "base/Bonus/tmp",
          fmt::format("+{}", dataCode->GetDataMap_BonusMoney(selected_index)));
  SetText(window, "base/stage_base/text", dataCode->GetDataMap_Name(selected_index));
}

void StageCode::RewardWindowRefresh(int /*_map_index*/) {
  Object& window = *objectUIWindowReward;
  // The answer picks exactly one of the two enter buttons. It is not watched afterwards, so a
  // change in tickets shows only at the next refresh.
  const bool has_ticket = mainCode->CheckRemoveTicket(1);
  SetText(window, "base/stage_base/text", dataCode->GetDataMap_Name(selected_index));
  SetShown(window, "base/btn_EnterTicket", has_ticket);
  SetShown(window, "base/btn_EnterPlay", !has_ticket);
}

void StageCode::UpgradeWindowRefresh(int /*_map_index*/) {
  const int stage = selected_index;
  const int level = mainCode->IncomeLevel(stage);
  const int points = mainCode->data_complete[stage];
  SetAmount(*objectUIMoneyBase, "base/tmp", mainCode->data_money[stage]);
  SetText(*objectUICompleteGauge, "text",
          fmt::format("{}/{}", points, dataCode->GetDataMap_MaxComplete(stage)));
  // The slider takes the points themselves and not a fraction: with 3 points of 10 the text reads
  // 3/10 and the slider gets 3.
  objectUICompleteGauge->Get<Slider>().SetValue(static_cast<float>(points));

  Object& window = *objectUIWindowUpgrade;
  SetText(window, "base/stage_name", dataCode->GetDataMap_Name(stage));
  SetAmount(window, "base/RewardLine/num", mainCode->data_income[stage]);
  SetAmount(window, "base/info/per10sec/num", dataCode->GetDataMap_Per10Sec(stage, level));
  SetAmount(window, "base/info/incommax/num", dataCode->GetDataMap_IncomeMax(stage, level));

  Object& buy = window.Child("base/info/btn_upgrade");
  const int price = IncomeLevelPrice();
  // The price after the last level is the marker -1, which must be caught before Num2Str or it
  // would be printed as an amount.
  SetText(buy, "num", price == kNoNextLevel ? "MAX" : UtilityCode::Num2Str(price));
  SetUsable(buy, CanBuyIncomeLevel(), spriteBtnOutline);
}

Object& StageCode::StageButton(int stage) const {
  return objectUIMap->Child(fmt::format("ButtonStage{}", stage));
}

// Derives the whole look of one stage from MainCode, so it can be repeated at any time. Suppose
// stage 2 is open and being played. Stage 3, still locked, appears greyed and unusable once
// data_continue[2] is 1, and stays hidden before that.
void StageCode::StageRefresh(int stage) {
  const MainCode& main = *mainCode;
  const bool current = stage == main.data_map_index;
  // The stage being played counts as reached even if its data_open entry is locked.
  const bool reached = current || main.data_open[stage] != kLocked;
  // The test for stage > 0 must come before the look at the stage before, or stage 0 would read
  // index -1.
  const bool is_next = !reached && stage > 0 && main.data_open[stage - 1] != kLocked &&
                       main.data_continue[stage - 1] == 1;
  const bool is_new = reached && !current && main.data_continue[stage] != 1;
  const bool earning = reached && !is_new && main.data_income[stage] > 0;

  Object& button = StageButton(stage);
  button.SetActive(reached || is_next);
  button.SetLocalScale({kButtonScale, kButtonScale, button.LocalScale().z});
  button.Get<Button>().usable = reached;
  button.Get<Image>().sprite = spriteBalloon[current ? 1 : 0];
  button.Get<Image>().color = reached ? kWhite : kNextStageTint;

  // A reached stage shows exactly one of NOW, OPEN and EARN, because earning rules out the first
  // two and current separates them. A new stage cannot be earning, so it shows OPEN together with
  // Notice.
  const std::pair<const char*, bool> marks[] = {{"Location", current},
                                                {"StageName", reached || is_next},
                                                {"NOW", current && !earning},
                                                {"OPEN", reached && !current && !earning},
                                                {"CLOSE", false},
                                                {"NEXT", is_next},
                                                {"EARN", earning},
                                                {"Notice", is_new}};
  for (const auto& [name, shown] : marks) SetShown(button, name, shown);
  if (is_new) SetText(button, "OPEN", "NEW");

  Object& finger = objectUIMap->Child(fmt::format("Finger{}", stage));
  // The finger hangs on the map and not on the button, so its place has to be worked out from the
  // button's.
  finger.Get<UiRect>().SetPosition(button.Get<UiRect>().Position() + kFingerOffset);
  finger.SetActive(is_new);
  objectUIMap->Child(fmt::format("map_usa/img_Stage{}", stage)).SetActive(reached);
}

// Keeps at most one of the three flags set. Opening is refused while any window is open, the same
// one included, and the flag then keeps its value.
bool StageCode::SetWindowFlag(bool& flag, bool open) {
  if (open && CheckWindowOpen()) return false;
  flag = open;
  return true;
}

}  // namespace tide
