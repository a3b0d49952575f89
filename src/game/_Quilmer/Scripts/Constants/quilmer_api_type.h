#pragma once

namespace tide::Quilmer {

// The kinds of request. QuilmerApiEndpointService has their paths, in this order.
enum class kQuilmerApiType {
  AppInfo,
  UserRegister,
  UserInfo,
  PurchaseItems,
  PurchaseIOS,
  PurchaseAndroid,
  CoinSub,
  CoinHistorySub,
  CoinHistoryAdd,
  MissionGet,
  MissionAction,
  MissionFailed,
  MissionComplete,
  MissionHistory,
};

struct kQuilmerApiTypeUtils {
  static constexpr kQuilmerApiType GetPurchaseApiType() { return kQuilmerApiType::PurchaseAndroid; }
};

}  // namespace tide::Quilmer
