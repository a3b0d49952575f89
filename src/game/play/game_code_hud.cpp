/*
 * Keeps the on-screen display in step with the saved game: currency bars, completion gauge, entry
 * buttons with their badges and finger pointers, and the hint messages. Refresh redraws these from
 * current values and hands the more involved buttons and the hint to methods of their own.
 * ShowWallet takes its bars as arguments because the fund window fills its own copies with the
 * same method.
 */
#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/services/max_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

void HideHints(Object& base) {
  for (const auto& hint : base.Children()) {
    // Hints are named "no" plus their number, such as no3, which is how
    // SetArrowLookingWithMessagePowerShow finds them too.
    if (hint->Name().starts_with("no")) hint->SetActive(false);
  }
}

}  // namespace

void GameCode::Refresh() {
  ShowWallet(*objectUIMoneyBase, *objectUITicketBase, *objectUITokenBase);
  const int points = mainCode->data_complete[map_index];
  SetText(*objectUICompleteGauge, "text",
          fmt::format("{}/{}", points, dataCode->GetDataMap_MaxComplete(map_index)));
  objectUICompleteGauge->Get<Slider>().SetValue(static_cast<float>(points));

  SetShown(*objectUIButtonFund, "Base/Notice", AnyFundClaimable());
  SetShown(*objectUIButtonFund, "Finger", TableOpen(0) && mainCode->data_first_tap_complete == 0);
  RefreshStageButton();
  const int stamp = mainCode->data_shop_daily_current;
  objectUIButtonShop->SetActive(true);
  SetShown(*objectUIButtonShop, "Notice",
           stamp < MainCode::kDailyStamps &&
               mainCode->data_shop_daily_status.at(stamp) == kStampClaimable);
  RefreshSkinButton();
  RefreshHint();
  myselfCode->Refresh();
  // On stage 0 the banner waits until table 1 is open; other stages have no such wait.
  if ((map_index != 0 || TableOpen(1)) && AdsWanted()) maxCode->showBanner();
}

void GameCode::ShowWallet(Object& money_bar, Object& ticket_bar, Object& token_bar) const {
  // Tickets are kept in two stores but shown as one count.
  const int tickets = SaturatingSum(mainCode->data_ticket, mainCode->data_quilmer_ticket);
  SetText(money_bar, "base/tmp", UtilityCode::Num2Str(Money()));
  SetText(ticket_bar, "base/tmp", std::to_string(tickets));
  SetText(token_bar, "base/tmp", std::to_string(mainCode->data_token));
}

void GameCode::RefreshStageButton() {
  bool news = false;
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    // A stage is news when data_open is 1 and SetUpStage has not yet marked it as visited.
    news |= mainCode->data_open[stage] == 1 && mainCode->data_continue[stage] == 0;
  }
  SetShown(*objectUIButtonStage, "Notice", news);

  // Nothing below hides the button again, so the threshold and the finger matter only on the call
  // that shows it.
  if (objectUIButtonStage->Active()) return;
  if (mainCode->data_complete[0] < dataCode->GetDataMap_ClearComplete(0)) return;
  objectUIButtonStage->SetActive(true);
  SetShown(*objectUIButtonStage, "Finger",
           mainCode->data_continue[1] == 0 && !mainCode->first_pushed_button_stage);
}

void GameCode::RefreshSkinButton() {
  const bool has_token = mainCode->CheckRemoveToken(1);
  bool news = false;
  for (int skin = 0; skin < MyselfCode::kSkins; ++skin) {
    const int status = mainCode->data_skin_status[skin];
    const bool for_tokens = MyselfCode::skin_types[skin] == MyselfCode::kTokenSkin;
    // A locked token skin counts only while a token is at hand, so the badge can go out again when
    // tokens are spent.
    news |= status == kSkinNew || (status == kSkinLocked && for_tokens && has_token);
  }
  objectUIButtonSkin->SetActive(true);
  SetShown(*objectUIButtonSkin, "Notice", news);
  SetShown(*objectUIButtonSkin, "Finger", has_token && mainCode->data_first_tap_skin == 0);
}

void GameCode::RefreshHint() {
  Object& base = objectUIArrowLookingWithMessage->Child("base");
  if (myselfCode->arrow_looking_with_message == MyselfCode::kNoHint) return HideHints(base);
  // Returning here leaves the update flag raised, so a hint that comes during zoom or before the
  // first move waits for a later Refresh. Once the hint is shown the flag is lowered, which keeps
  // further calls from restarting its animation.
  if (!first_move || myselfCode->is_zoom || !myselfCode->arrow_looking_with_message_update) return;
  myselfCode->arrow_looking_with_message_update = false;
  HideHints(base);
  SetArrowLookingWithMessagePowerShow(true);
}

void GameCode::SetArrowLookingWithMessagePowerShow(bool _flag) {
  Object& base = objectUIArrowLookingWithMessage->Child("base");
  const int code = myselfCode->arrow_looking_with_message;
  if (code < 0 || code >= ARROW_LOOKING_WITH_MESSAGE_MAX) return;
  SetShown(base, "no" + std::to_string(code), _flag);
  if (_flag) UtilityCode::SetAnimation(base, "anim_arrow_looking_with_message");
}

void GameCode::RefreshSubShopButton() {
  if (mainCode->data_sub_shop_show != 1) {
    objectUIButtonSubShop->SetActive(false);
  } else if (!OwnsAPack()) {
    objectUIButtonSubShop->SetActive(true);
  }
}

void GameCode::ResetSomeUI(int _type) {
  if (_type < 0 || _type >= std::ssize(kBarLayouts)) return;
  const BarLayout& layout = kBarLayouts[_type];
  // Money, tickets and tokens sit at 0, 1 and 2 of a layout. The three copies of a bar and the
  // target of its attraction object move together, so that they stay lined up.
  const auto shift = [&layout](int currency, Object& attraction,
                               std::initializer_list<Object*> bars) {
    for (Object* bar : bars) bar->Get<UiRect>().SetX(layout.bars[currency]);
    attraction.Get<UiRect>("Target").SetX(layout.targets[currency]);
  };
  shift(0, *objectCoinAttraction2,
        {objectUIMoneyBase, objectUIMoneyBaseInShop, objectUIMoneyBaseInFund});
  shift(1, *objectCoinAttraction3,
        {objectUITicketBase, objectUITicketBaseInShop, objectUITicketBaseInFund});
  shift(2, *objectCoinAttraction4,
        {objectUITokenBase, objectUITokenBaseInShop, objectUITokenBaseInFund});
}

const Sprite& GameCode::ItemIcon(Item item) const {
  return (item == Item::kLot ? spriteLotIcon : spriteStockIcon)
      .at(dataCode->GetDataMap_HaveType(map_index));
}

}  // namespace tide
