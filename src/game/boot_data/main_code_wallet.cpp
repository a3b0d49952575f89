// MainCode: tickets, tokens, and what the packs grant.

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/play_scene.h"

namespace tide {
namespace {

constexpr int kSkinOwnedAndNew = 1;

// What one purchase grants. A field left at its default grants nothing, so a row names only what
// its pack has.
struct Pack {
  std::string_view key;
  // The global that is set to 1 for good; null for packs that are used up as tickets.
  int GlobalValues::*perk = nullptr;
  int tickets = 0;
  int pack_tickets = 0;
  int skin = 0;  // none; the first skin is always owned
  bool ends_ads = false;
};

constexpr Pack kPacks[] = {
    {.key = DataCode::PRODUCT_NOADS, .perk = &GlobalValues::data_purchase_noads, .ends_ads = true},
    {.key = DataCode::PRODUCT_VIP_PACK,
     .perk = &GlobalValues::data_purchase_vip_pack,
     .tickets = 20,
     .ends_ads = true},
    {.key = DataCode::PRODUCT_ADS_FREE_PACK,
     .perk = &GlobalValues::data_purchase_ads_free_pack,
     .tickets = 15,
     .ends_ads = true},
    {.key = DataCode::PRODUCT_FUND_MANAGER,
     .perk = &GlobalValues::data_purchase_fund_manager,
     .skin = 1},
    {.key = DataCode::PRODUCT_FUND_CEO, .perk = &GlobalValues::data_purchase_fund_ceo, .skin = 2},
    {.key = DataCode::PRODUCT_SUBSCRIPTION_VIP,
     .perk = &GlobalValues::data_purchase_subscription_vip},
    {.key = DataCode::PRODUCT_TICKET10, .pack_tickets = 10},
    {.key = DataCode::PRODUCT_TICKET20, .pack_tickets = 20},
    {.key = DataCode::PRODUCT_TICKET35, .pack_tickets = 35},
    {.key = DataCode::PRODUCT_TICKET60, .pack_tickets = 60},
    {.key = DataCode::PRODUCT_TICKET90, .pack_tickets = 90},
    {.key = DataCode::PRODUCT_TICKET260, .pack_tickets = 260},
};

void AddUpTo(int& value, int amount, int cap) {
  // Added in 64 bits, so that a large amount meets the cap instead of overflowing an int. Only the
  // top is bounded.
  value = static_cast<int>(std::min<std::int64_t>(std::int64_t{value} + amount, cap));
}

void RedrawAfterPurchase(PlayScene& play, const Pack& pack) {
  play.Refresh();
  play.ShopRefresh();
  play.SubShopVipPackRefresh();
  play.SubShopAdsFreePackRefresh();
  play.FundRefresh();
  play.PopupFundManagerRefresh();
  play.PopupFundCEORefresh();
  if (pack.ends_ads) play.ResetBreakTimeCountBase();
}

}  // namespace

void MainCode::AddTicket(int _num, bool _quilmer) {
  if (_quilmer) {
    AddUpTo(data_quilmer_ticket, _num, DataCode::QUILMER_TICKET_MAX);
  } else {
    AddUpTo(data_ticket, _num, DataCode::TICKET_MAX);
  }
}

void MainCode::RemoveTicket(int _num) {
  // With 3 ordinary and 4 pack tickets, removing 5 takes all 3 ordinary ones and 2 of the pack's.
  // Without the test for more than 0, a negative balance would make `ordinary` negative and charge
  // the pack tickets more than `_num`.
  const int ordinary = data_ticket > 0 ? std::min(data_ticket, _num) : 0;
  data_ticket -= ordinary;
  data_quilmer_ticket -= _num - ordinary;
}

bool MainCode::CheckRemoveTicket(int _num) const {
  // Both balances count together, as RemoveTicket draws on both; the sum is 64-bit so that it
  // cannot overflow.
  return std::int64_t{data_ticket} + data_quilmer_ticket >= _num;
}

void MainCode::AddToken(int _num) { AddUpTo(data_token, _num, DataCode::TOKEN_MAX); }

void MainCode::RemoveToken(int _num) { data_token -= _num; }

bool MainCode::CheckRemoveToken(int _num) const { return data_token >= _num; }

void MainCode::AppPurchaaseBuy(const std::string& id) {
  LogInfo("from purchase buy:{}", id);
  const auto known = std::ranges::find(kPacks, id, &Pack::key);
  // An unknown key gives an empty Pack: nothing is granted, but the save and the redraw still run.
  const Pack pack = known != std::end(kPacks) ? *known : Pack{};
  if (pack.perk) this->*pack.perk = 1;
  if (pack.skin) data_skin_status[pack.skin] = kSkinOwnedAndNew;
  // Tickets are added at every call with the key, while setting a perk again changes nothing.
  if (pack.tickets) AddTicket(pack.tickets, false);
  if (pack.pack_tickets) AddTicket(pack.pack_tickets, true);
  SaveSuperData();
  // The grant is saved by now, so a purchase that completes outside the play scene is kept and
  // only the redraw is skipped.
  if (PlayScene* play = PlayScene::Find(GetWorld())) RedrawAfterPurchase(*play, pack);
}

bool MainCode::CheckEveryTimeNoAds() const {
  // These are the three packs marked `ends_ads` in kPacks; the subscription is not among them.
  return data_purchase_noads == 1 || data_purchase_vip_pack == 1 ||
         data_purchase_ads_free_pack == 1;
}

bool MainCode::CheckEveryTimeSpeed() const { return data_purchase_vip_pack == 1; }

// Unlike the speed perk, this one comes with the ads-free pack too, but not with plain no-ads.
bool MainCode::CheckEveryTimeOnePointTwo() const {
  return data_purchase_vip_pack == 1 || data_purchase_ads_free_pack == 1;
}

}  // namespace tide
