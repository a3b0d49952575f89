#pragma once

// The records of the back-end's replies. Each Convert takes the whole text of a reply, and throws
// an UnreadableValue when its "data" is not such a record.

#include <string>
#include <vector>

#include "game/_Quilmer/Scripts/Constants/quilmer_api_type.h"

namespace tide::Quilmer {

struct AppInfoResponseData {
  static AppInfoResponseData Convert(const std::string& text);

  std::string AppId;
  std::string AppToken;
  std::string Name;
};

// A user's coins after a request.
struct CoinBalanceData {
  static CoinBalanceData Convert(const std::string& text);

  int PaidCoin = 0;
  int FreeCoin = 0;
  std::string PaidCoinExpirationDate;
  int ExpiredPaidCoin = 0;
};
using PurchaseResponseData = CoinBalanceData;
using CoinSubtractResponseData = CoinBalanceData;

struct UserResponseData : CoinBalanceData {
  static UserResponseData Convert(const std::string& text);

  std::string UserId;
  std::string ClientToken;
};

struct PurchaseItemData {
  int ItemId = 0;
  std::string ProductId;
  std::string Name;
  std::string Description;
  int PaidCoin = 0;
  int FreeCoin = 0;
  int Price = 0;
};

struct MissionItemData {
  int Id = 0;
  std::string Name;
  std::string Description;
  int Coin = 0;
  std::string CycleType;
  int CycleMaxCompletes = 0;
  std::string FromDate;
  std::string ToDate;
};

template <class Item>
class ItemsResponseData {
 public:
  static ItemsResponseData Create() { return {}; }
  static ItemsResponseData Convert(const std::string& text);

  void AddItem(Item item) { items_.push_back(std::move(item)); }
  const std::vector<Item>& Items() const { return items_; }

 private:
  std::vector<Item> items_;
};
using PurchaseItemsResponseData = ItemsResponseData<PurchaseItemData>;
using MissionItemsResponseData = ItemsResponseData<MissionItemData>;

struct MissionProgressResponseData {
  enum class kStatus { Actioned, Completed, Failed };

  static MissionProgressResponseData Convert(const std::string& text);

  kStatus Status = kStatus::Failed;
  int Id = 0;
  std::string Name;
  int Coin = 0;
  // Both 0 unless the mission is completed.
  int PaidCoin = 0;
  int FreeCoin = 0;
  std::string OptionData;
  std::string ActionTime;
  std::string CompleteTime;
  std::string UpdatedAt;
};

struct SuccessResponseData {
  kQuilmerApiType Api;
  std::string Responce;  // the whole reply
};

struct FailedResponseData {
  kQuilmerApiType Api;
  int ErrorCode;
};

}  // namespace tide::Quilmer
