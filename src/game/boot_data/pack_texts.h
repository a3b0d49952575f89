/*
 * Holds a price and a title for each pack as plain strings, which MainCode takes in by
 * inheritance, so that whoever has a MainCode can read or replace them directly. The two groups
 * use the same twelve suffixes, one for each row of kPacks in the wallet code.
 */
#pragma once

#include <string>

namespace tide {

// What the shop shows for each pack, until the store has filled it in. Never saved.
struct PackTexts {
  // Until replaced, a price reads as this literal word, so a text is never empty.
  std::string purchase_price_noads = "price";
  std::string purchase_price_vip_pack = "price";
  std::string purchase_price_ads_free_pack = "price";
  std::string purchase_price_fund_manager = "price";
  std::string purchase_price_fund_ceo = "price";
  std::string purchase_price_subscription_vip = "price";
  std::string purchase_price_ticket10 = "price";
  std::string purchase_price_ticket20 = "price";
  std::string purchase_price_ticket35 = "price";
  std::string purchase_price_ticket60 = "price";
  std::string purchase_price_ticket90 = "price";
  std::string purchase_price_ticket260 = "price";

  // Titles follow the order of the prices above.
  std::string purchase_title_noads = "title";
  std::string purchase_title_vip_pack = "title";
  std::string purchase_title_ads_free_pack = "title";
  std::string purchase_title_fund_manager = "title";
  std::string purchase_title_fund_ceo = "title";
  std::string purchase_title_subscription_vip = "title";
  std::string purchase_title_ticket10 = "title";
  std::string purchase_title_ticket20 = "title";
  std::string purchase_title_ticket35 = "title";
  std::string purchase_title_ticket60 = "title";
  std::string purchase_title_ticket90 = "title";
  std::string purchase_title_ticket260 = "title";
};

}  // namespace tide
