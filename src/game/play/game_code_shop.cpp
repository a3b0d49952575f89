/*
 * Drives the daily stamps and the sale entries of the shop window. RunDailyClock restarts the
 * stamp row when the local date differs from the stored one, and otherwise lets the wait for the
 * present stamp count on. A claim pays that stamp, moves the index to the next one and may set a
 * new wait. The progress lives in the data_shop_daily fields of MainCode, and the refresh methods
 * copy it to the UI, so change the state before calling them.
 */
#include <fmt/core.h>

#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "platform/clock.h"

namespace tide {
namespace {

// The heights of a stamp's button when it can be pressed, and when it is put away.
constexpr float kButtonInSight = -30;
constexpr float kButtonOutOfSight = -2000;

// Pointers to members, which ShopRefresh pairs by position with the children Panel2_Ticket0 to
// Panel2_Ticket5. A new price has to go where its panel stands.
constexpr std::array kTicketPrices{
    &PackTexts::purchase_price_ticket10, &PackTexts::purchase_price_ticket20,
    &PackTexts::purchase_price_ticket35, &PackTexts::purchase_price_ticket60,
    &PackTexts::purchase_price_ticket90, &PackTexts::purchase_price_ticket260};

// One form in every language, so that a change of language is not a new day.
std::string ShortDate(const CalendarTime& time) {
  // RunDailyClock compares this text with the stored one, so a change of format would itself count
  // as a new day and restart the stamps.
  return fmt::format("{:02}/{:02}/{}", time.month, time.day, time.year);
}

}  // namespace

void GameCode::RunDailyClock() {
  MainCode& main = *mainCode;
  const std::string today = ShortDate(GetWorld().Service<Clock>().LocalTime());
  if (main.data_shop_daily_day != today) {
    main.data_shop_daily_day = today;
    main.data_shop_daily_current = 0;
    main.data_shop_daily_status.fill(kStampWaiting);
    // Comes after the reset, because it saves and redraws what it finds: the new day, the index
    // and the statuses are stored together with the ended wait.
    GrantDailyStamp();
  } else if (main.CountDailyWait()) {
    main.SaveSuperData();
  }
  ShopDailyRefresh();
}

// Ends the wait for the present stamp.
void GameCode::GrantDailyStamp() {
  mainCode->EndDailyWait();
  mainCode->SaveSuperData();
  ShopDailyRefresh();
}

void GameCode::ShopDailyRefresh() {
  Object& row = ContentOf(*objectUIWindowShop).Child("DailyStamp");
  for (int stamp = 0; stamp < MainCode::kDailyStamps; ++stamp) {
    const int status = mainCode->data_shop_daily_status[stamp];
    SetShown(row, "Get" + std::to_string(stamp), status == kStampClaimed);
    // A waiting stamp shows neither the claimed mark nor its button.
    row.Get<UiRect>("Btn" + std::to_string(stamp))
        .SetY(status == kStampClaimable ? kButtonInSight : kButtonOutOfSight);
  }
  const int wait = mainCode->data_shop_daily_sec;
  // A wait of 125 seconds reads 02:05. Minutes do not roll over into hours, so 3600 seconds read
  // 60:00.
  SetText(row, "Sec/time", fmt::format("{:02}:{:02}", wait / 60, wait % 60));
  SetShown(row, "Sec/btn_play", wait != 0);
}

void GameCode::PushedButtonShopDailyGet(int num) {
  MainCode& main = *mainCode;
  // Stamps are claimed strictly in order. Once the last is claimed the index equals kDailyStamps,
  // and the second test refuses that number before it is used to look up a stamp.
  if (num != main.data_shop_daily_current || num >= MainCode::kDailyStamps) return;
  if (main.data_shop_daily_status.at(num) != kStampClaimable) return;

  const Stamp& stamp = kStamps[num];
  // Read before ShopDailyRefresh moves the claimed button out of sight, since the effect is placed
  // here.
  const Vec2 button = ContentOf(*objectUIWindowShop)
                          .Get<UiRect>("DailyStamp/Btn" + std::to_string(num))
                          .ScreenCenter();
  // A stamp pays tickets or money, not both: when tickets are set, its money is ignored.
  if (stamp.tickets != 0) {
    main.AddTicket(stamp.tickets, false);
    TicketAddEffect(true, button);
  } else {
    AddMoney(stamp.money);
    MoneyAddEffect(true, button);
  }
  main.data_shop_daily_status[num] = kStampClaimed;
  ++main.data_shop_daily_current;
  // The two counters go back to 0 along with a new wait. A stamp whose wait_after is 0 leaves the
  // wait and the counters alone.
  if (stamp.wait_after != 0) {
    main.data_shop_daily_sec = stamp.wait_after;
    main.passed_sec = 0;
    main.passed_sec_timer = 0;
  }
  SaveClaim();
  Refresh();
  ShopRefresh();
  ShopDailyRefresh();
}

void GameCode::PushedButtonShopDailyPlay() {
  if (mainCode->data_shop_daily_sec != 0) TakeByAd(REWARD_TYPE_SHOP_DAILY);
}

void GameCode::ShopRefresh() {
  const MainCode& main = *mainCode;
  ShowWallet(*objectUIMoneyBaseInShop, *objectUITicketBaseInShop, *objectUITokenBaseInShop);

  Object& content = ContentOf(*objectUIWindowShop);
  // The whole entry takes the touch; its button is only a picture.
  const auto show = [&](const std::string& name, const std::string& price, int owned) {
    Object& entry = content.Child(name);
    SetText(entry, "Btn_dummy/num", price);
    entry.Get<Image>("Btn_dummy").sprite = spriteBtnPurchase[owned != 0 ? 1 : 0];
    // An owned entry keeps its price text, but changes its picture and no longer takes the touch.
    entry.Get<Button>().usable = owned == 0;
  };
  show("NoAds", main.purchase_price_noads, main.data_purchase_noads);
  show("VipPack", main.purchase_price_vip_pack, main.data_purchase_vip_pack);
  show("AdsFreePack", main.purchase_price_ads_free_pack, main.data_purchase_ads_free_pack);
  for (std::size_t i = 0; i < kTicketPrices.size(); ++i) {
    // Ticket packs can be bought again, so they are passed as not owned.
    show("Tickets/Panel2_Ticket" + std::to_string(i), main.*kTicketPrices[i], 0);
  }

  Object& totals = objectUIWindowShop->Child("Under");
  // Copied from the wallet's own text after ShowWallet has run, so that both places show the same
  // figure.
  SetText(totals, "TotalTickets/tmp", objectUITicketBaseInShop->Get<Text>("base/tmp").GetText());
  SetText(totals, "FreeTickets/tmp", std::to_string(main.data_ticket));
  SetText(totals, "PaidTickets/tmp", std::to_string(main.data_quilmer_ticket));
}

void GameCode::ShowPackButton(Object& button, const std::string& price, bool owned) const {
  SetText(button, "num", price);
  SetUsable(button, !owned, spriteBtnPurchase);
}

void GameCode::SubShopVipPackRefresh() {
  ShowPackButton(objectUIWindowSubShopVipPack->Child("mat/Btn"), mainCode->purchase_price_vip_pack,
                 mainCode->data_purchase_vip_pack != 0);
}

void GameCode::SubShopAdsFreePackRefresh() {
  ShowPackButton(objectUIWindowSubShopAdsFreePack->Child("mat/Btn"),
                 mainCode->purchase_price_ads_free_pack,
                 mainCode->data_purchase_ads_free_pack != 0);
}

}  // namespace tide
