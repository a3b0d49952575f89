/*
 * Lists the packs on sale in one fixed table and hands out a view of it. Each row ties a pack's
 * key to its price in cents and to the two PackTexts members that hold its price and title, which
 * lets the store fill and read those strings in a loop without naming each pack.
 */
#include "content/store/catalog.h"

#include "game/boot_data/data_code.h"

namespace tide {

std::span<const CatalogItem> Catalog() {
  // Static, because the span returned below only points at the rows and must stay valid after the
  // call. Prices are whole cents, so 399 is shown as $3.99. The store looks a pack up by its key
  // and takes the first match, so a key may appear only once.
  static constexpr CatalogItem kItems[] = {
      {1, DataCode::PRODUCT_NOADS, "store.noads", "no_ads", 399, &PackTexts::purchase_price_noads,
       &PackTexts::purchase_title_noads},
      {2, DataCode::PRODUCT_VIP_PACK, "store.vip_pack", "crown", 999,
       &PackTexts::purchase_price_vip_pack, &PackTexts::purchase_title_vip_pack},
      {3, DataCode::PRODUCT_ADS_FREE_PACK, "store.ads_free_pack", "no_ads", 699,
       &PackTexts::purchase_price_ads_free_pack, &PackTexts::purchase_title_ads_free_pack},
      {4, DataCode::PRODUCT_FUND_MANAGER, "store.fund_manager", "briefcase", 499,
       &PackTexts::purchase_price_fund_manager, &PackTexts::purchase_title_fund_manager},
      {5, DataCode::PRODUCT_FUND_CEO, "store.fund_ceo", "fund", 899,
       &PackTexts::purchase_price_fund_ceo, &PackTexts::purchase_title_fund_ceo},
      {6, DataCode::PRODUCT_SUBSCRIPTION_VIP, "store.subscription_vip", "star", 299,
       &PackTexts::purchase_price_subscription_vip, &PackTexts::purchase_title_subscription_vip},
      {7, DataCode::PRODUCT_TICKET10, "store.ticket10", "reward_ticket_1", 199,
       &PackTexts::purchase_price_ticket10, &PackTexts::purchase_title_ticket10},
      {8, DataCode::PRODUCT_TICKET20, "store.ticket20", "reward_ticket_2", 349,
       &PackTexts::purchase_price_ticket20, &PackTexts::purchase_title_ticket20},
      {9, DataCode::PRODUCT_TICKET35, "store.ticket35", "reward_ticket_3", 549,
       &PackTexts::purchase_price_ticket35, &PackTexts::purchase_title_ticket35},
      {10, DataCode::PRODUCT_TICKET60, "store.ticket60", "reward_ticket_4", 899,
       &PackTexts::purchase_price_ticket60, &PackTexts::purchase_title_ticket60},
      {11, DataCode::PRODUCT_TICKET90, "store.ticket90", "reward_ticket_5", 1299,
       &PackTexts::purchase_price_ticket90, &PackTexts::purchase_title_ticket90},
      {12, DataCode::PRODUCT_TICKET260, "store.ticket260", "reward_ticket_6", 2999,
       &PackTexts::purchase_price_ticket260, &PackTexts::purchase_title_ticket260},
  };
  return kItems;
}

}  // namespace tide
