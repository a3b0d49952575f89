/*
 * Fills the windows that offer the player something, such as a drop, a speed boost, stored income
 * or a delivery, and handles buttons in them. The refresh methods write the panels; the pay
 * buttons check that the offer still stands and pass a reward type to TakeByAd or TakeByTicket,
 * which lead to GrantReward. Drops share one window, and drop_index ties its buttons to the drop
 * on show.
 */
#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/facilities/drop_code.h"

namespace tide {
namespace {

// In the order of the drop types; the four tokens share the last.
constexpr std::array kDropPanels{"base/mat_speed",  "base/mat_capacity", "base/mat_money",
                                 "base/mat_worker", "base/mat_staff",    "base/mat_richman",
                                 "base/mat_x2",     "base/mat_token"};

// Types are spaced kTypeStep apart and start at one step, so a type of 2 * kTypeStep gives 1, the
// second panel.
int DropNumber(const DropCode& drop) { return drop.type / DropCode::kTypeStep - 1; }
// Holds only while the drop rewards are numbered without gaps in the order of the drop types.
// Callers rule out tokens first.
int RewardOf(const DropCode& drop) { return GameCode::REWARD_TYPE_DROP_SPEED + DropNumber(drop); }

void ShowBoost(Object& panel, int thousandths, int seconds) {
  SetText(panel, "Detail/text",
          "<size=30%>reward is</size>\n" + DropCode::PercentText(thousandths));
  // The g format drops trailing zeros: 180 seconds show as 3 and 90 as 1.5.
  SetText(panel, "Timer/text",
          fmt::format("{:.7g}<size=35%>min.</size>", static_cast<float>(seconds) / 60));
}

// The ad button stands in the middle, or at `beside_ticket` when there is a ticket to spend.
UiRect& ShowPayButtons(Object& panel, bool has_ticket, const Vec2& beside_ticket) {
  SetShown(panel, "btn_play", true);
  SetShown(panel, "btn_ticket", has_ticket);
  UiRect& ad_button = panel.Get<UiRect>("btn_play");
  // Only x depends on the ticket: {180, 128} puts the button at (180, 128) beside the ticket
  // button, or at (0, 128) alone.
  ad_button.SetPosition({has_ticket ? beside_ticket.x : 0, beside_ticket.y});
  return ad_button;
}

}  // namespace

void GameCode::DropRefresh(int _index) {
  const DropCode& drop = *objectDrop.at(_index);
  // OfferedDrop finds the drop by this index, so the buttons act on the drop drawn here.
  drop_index = _index;
  // The window may last have shown another kind of drop, so the panels are all put away first.
  for (const char* panel : kDropPanels) SetShown(*objectUIWindowDrop, panel, false);
  const bool token = DropCode::IsToken(drop.type);
  Object& panel =
      objectUIWindowDrop->Child(token ? kDropPanels.back() : kDropPanels.at(DropNumber(drop)));
  panel.SetActive(true);
  if (token) return;

  // For these two, param0 is the strength in thousandths and param1 the duration in seconds; for
  // the money drops param0 is the amount.
  if (drop.type == DropCode::DROP_TYPE_SPEED || drop.type == DropCode::DROP_TYPE_CAPACITY) {
    ShowBoost(panel, drop.param0, drop.param1);
  } else if (drop.type == DropCode::DROP_TYPE_MONEY || drop.type == DropCode::DROP_TYPE_RICHMAN) {
    SetText(panel, "Detail/text",
            "<size=30%>money reward</size>\n" + UtilityCode::Num2Str(drop.param0));
  }
  ShowPayButtons(panel, HasTicket(), {180, 128}).size = {HasTicket() ? 320 : 380, 160};
}

void GameCode::PushedButtonDropClose() {
  DropCode* drop = OfferedDrop();
  // GrantDrop pays nothing once the drop is off offer, so the window must stay while an ad is
  // under way.
  if (!drop || AdUnderWay()) return;
  PlaySE(SoundCode::SE_CANCEL);
  drop->CloseDrop();
}

void GameCode::PushedButtonDropPlay() {
  const DropCode* drop = OfferedDrop();
  if (drop && !DropCode::IsToken(drop->type)) TakeByAd(RewardOf(*drop));
}

void GameCode::PushedButtonDropTicket() {
  const DropCode* drop = OfferedDrop();
  if (drop && !DropCode::IsToken(drop->type)) TakeByTicket(RewardOf(*drop));
}

void GameCode::PushedButtonDropGet() {
  const DropCode* drop = OfferedDrop();
  if (!drop || !DropCode::IsToken(drop->type)) return;
  PlaySE(SoundCode::SE_CONFIRM);
  mainCode->AddToken(1);
  // Marks this token as taken on this stage. It is set before SaveClaim, like the token count, so
  // that both are in place for the save.
  mainCode->data_map_on_token[map_index][DropCode::TokenIndex(drop->type)] = 1;
  SaveClaim();
  RemoveOfferedDrop();
  TokenAddEffect(false);
  Refresh();
}

void GameCode::WindowSpeedTimeRefresh() {
  Object& panel = objectUIWindowSpeedTime->Child("base/mat_speed");
  ShowBoost(panel, dataCode->DROP_SPEED_MULTI, dataCode->DROP_SPEED_EQUIPMENT_TIME);
  ShowPayButtons(panel, HasTicket(), {160, 64}).size = {380, 160};
}

void GameCode::CloseSpeedTime() {
  OpenWindowSpeedTime(false);
  // Dismissal and payout both pass through here, so the value starts over either way.
  mainCode->speed_time = static_cast<float>(dataCode->SPEED_TIME);
}

void GameCode::PushedButtonSpeedTimeClose() {
  if (!window_speed_time || AdUnderWay()) return;
  PlaySE(SoundCode::SE_CANCEL);
  CloseSpeedTime();
}

void GameCode::PushedButtonSpeedTimePlay() {
  if (window_speed_time) TakeByAd(REWARD_TYPE_SPEED_TIME);
}

void GameCode::PushedButtonSpeedTimeTicket() {
  if (window_speed_time) TakeByTicket(REWARD_TYPE_SPEED_TIME);
}

void GameCode::IncomeRefresh() {
  Object& panel = objectUIWindowIncome->Child("base/mat");
  SetText(panel, "Info/num", UtilityCode::Num2Str(mainCode->data_income[map_index]));
  ShowPayButtons(panel, HasTicket(), {180, 200});
}

void GameCode::PushedButtonIncomeGet() {
  if (!window_income || AdUnderWay()) return;
  PlaySE(SoundCode::SE_CONFIRM);
  // Factor 1 pays the stored income as it is; an ad or a ticket pays it with kIncomeRewardFactor
  // instead.
  GrantIncome(1);
}

void GameCode::PushedButtonIncomePlay() {
  if (window_income) TakeByAd(REWARD_TYPE_INCOME_MONEY);
}

void GameCode::PushedButtonIncomeTicket() {
  if (window_income) TakeByTicket(REWARD_TYPE_INCOME_MONEY);
}

void GameCode::PushedButtonTimeOutMoney() {
  // One button serves both ways of paying: a ticket is spent if there is one, otherwise an ad is
  // requested.
  if (MissingMoneyOffered()) TakeByTicketOrAd(REWARD_TYPE_TIME_OUT_MONEY);
}

void GameCode::DeliveryRefresh() {
  const DeliveryAgentCode& client = *objectDeliveryAgent;
  Object& panel = objectUIWindowDelivery->Child("base/mat");
  SetText(panel, "Item/num", client.ProgressText());
  panel.Get<Slider>("Item/Slider")
      .SetValue(
          Progress(static_cast<float>(client.stock.count), static_cast<float>(client.stock_max)));
  SetText(panel, "Timer", client.GetShowTimer());
  SetText(panel, "Money/tmp", std::to_string(client.GetMoney()));
  // The two conditions are opposites, so exactly one of the buttons is shown.
  SetShown(panel, "btn_get", client.Complete());
  SetShown(panel, "btn_get_off", !client.Complete());
  panel.Get<Image>("Item/Icon").sprite = ItemIcon(Item::kStock);
}

}  // namespace tide
