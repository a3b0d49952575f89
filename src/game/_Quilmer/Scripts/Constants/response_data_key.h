/*
 * Gives each member name in the replies one constant, so that its spelling stands in a single
 * place. The text has to match the reply letter for letter, while the constant's name matters only
 * to the client. All members are static, so no object is needed to use them.
 */
#pragma once

namespace tide::Quilmer {

// The members of the back-end's replies.
struct ResponseDataKey {
  // These are plain pointers: `==` between two of them compares addresses, so compare the text
  // through std::string_view or the like.
  static constexpr const char* ErrorCode = "error_code";
  static constexpr const char* Data = "data";

  static constexpr const char* AppId = "app_id";
  static constexpr const char* AppToken = "app_token";
  static constexpr const char* Name = "name";

  static constexpr const char* UserId = "user_id";
  static constexpr const char* ClientToken = "client_token";
  static constexpr const char* PaidCoin = "paid_coin";
  static constexpr const char* FreeCoin = "free_coin";
  static constexpr const char* PaidCoinExpirationDate = "paid_coin_expiration_date";
  static constexpr const char* ExpiredPaidCoin = "expired_paid_coin";

  static constexpr const char* PurchaseItemId = "purchase_item_id";
  static constexpr const char* ProductId = "product_id";
  static constexpr const char* Description = "description";
  static constexpr const char* Price = "price";

  static constexpr const char* MissionId = "mission_id";
  static constexpr const char* MissionName = "mission_name";
  // The text differs from the constant's name here: a mission's description arrives as "remarks",
  // while "description" belongs to the constant above.
  static constexpr const char* MissionDescription = "remarks";
  static constexpr const char* Coin = "coin";
  static constexpr const char* CycleType = "cycle_type";
  static constexpr const char* CycleMaxCompletes = "cycle_max_completes";
  static constexpr const char* FromDate = "from_date";
  static constexpr const char* ToDate = "to_date";
  static constexpr const char* Status = "status";
  static constexpr const char* OptionData = "option_data";
  static constexpr const char* ActionTime = "action_time";
  static constexpr const char* CompleteTime = "complete_time";
  static constexpr const char* UpdatedAt = "updated_at";
};

}  // namespace tide::Quilmer
