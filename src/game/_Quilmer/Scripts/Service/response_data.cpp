/*
 * Converts reply texts into typed records. Each Convert parses the text, takes its data member and
 * reads the fields by key; coin fields shared by several records go through ReadCoins. List
 * replies use one template, which picks the Read overload by item type.
 */
#include "game/_Quilmer/Scripts/Service/response_data.h"

#include "game/_Quilmer/Scripts/Constants/response_data_key.h"
#include "game/_Quilmer/Scripts/Service/wire_json.h"

namespace tide::Quilmer {
namespace {

using Key = ResponseDataKey;

Json DataOf(const std::string& text) { return Member(ParseJson(text), Key::Data); }

CoinBalanceData ReadCoins(const Json& data) {
  return {.PaidCoin = IntOf(data, Key::PaidCoin),
          .FreeCoin = IntOf(data, Key::FreeCoin),
          .PaidCoinExpirationDate = TextOf(data, Key::PaidCoinExpirationDate),
          .ExpiredPaidCoin = IntOf(data, Key::ExpiredPaidCoin)};
}

// Found by overload from the list template, so a new item type needs its own Read beside these.
void Read(const Json& data, PurchaseItemData& item) {
  item = {.ItemId = IntOf(data, Key::PurchaseItemId),
          .ProductId = TextOf(data, Key::ProductId),
          .Name = TextOf(data, Key::Name),
          .Description = TextOf(data, Key::Description),
          .PaidCoin = IntOf(data, Key::PaidCoin),
          .FreeCoin = IntOf(data, Key::FreeCoin),
          .Price = IntOf(data, Key::Price)};
}

void Read(const Json& data, MissionItemData& item) {
  item = {.Id = IntOf(data, Key::MissionId),
          .Name = TextOf(data, Key::MissionName),
          .Description = TextOf(data, Key::MissionDescription),
          .Coin = IntOf(data, Key::Coin),
          .CycleType = TextOf(data, Key::CycleType),
          .CycleMaxCompletes = IntOf(data, Key::CycleMaxCompletes),
          .FromDate = TextOf(data, Key::FromDate),
          .ToDate = TextOf(data, Key::ToDate)};
}

}  // namespace

AppInfoResponseData AppInfoResponseData::Convert(const std::string& text) {
  const Json data = DataOf(text);
  return {TextOf(data, Key::AppId), TextOf(data, Key::AppToken), TextOf(data, Key::Name)};
}

// Also serves purchase and coin subtraction replies, whose record types are aliases of this one.
CoinBalanceData CoinBalanceData::Convert(const std::string& text) {
  return ReadCoins(DataOf(text));
}

UserResponseData UserResponseData::Convert(const std::string& text) {
  const Json data = DataOf(text);
  // The first initializer fills the CoinBalanceData base, and the other two fill the members in
  // declaration order.
  return {ReadCoins(data), TextOf(data, Key::UserId), TextOf(data, Key::ClientToken)};
}

template <class Item>
ItemsResponseData<Item> ItemsResponseData<Item>::Convert(const std::string& text) {
  const Json data = DataOf(text);
  // Iterating over a JSON object would visit its member values, and over null nothing, so both
  // must be turned away here. An empty array is accepted and gives an empty list.
  if (!data.is_array()) throw UnreadableValue("its data is not a list");
  ItemsResponseData list = Create();
  for (const Json& element : data) {
    Item item;
    // An exception from one element abandons the whole list; no partial list is returned.
    Read(element, item);
    list.AddItem(std::move(item));
  }
  return list;
}

// The template's body is in this source file, so other files can link only against the item types
// instantiated here.
template class ItemsResponseData<PurchaseItemData>;
template class ItemsResponseData<MissionItemData>;

MissionProgressResponseData MissionProgressResponseData::Convert(const std::string& text) {
  const Json data = DataOf(text);
  const std::string status = TextOf(data, Key::Status);
  // Decides the status and also whether the balance is read at all. For "approval" the status is
  // Completed and both coin counts come from the reply; otherwise they are set to 0 without
  // looking at those fields. Coin is read in either case.
  const bool completed = status == "approval";
  // "occurrence" gives Actioned, and any other text apart from "approval", even an unknown one,
  // gives Failed.
  const kStatus unfinished = status == "occurrence" ? kStatus::Actioned : kStatus::Failed;
  return {.Status = completed ? kStatus::Completed : unfinished,
          .Id = IntOf(data, Key::MissionId),
          .Name = TextOf(data, Key::MissionName),
          .Coin = IntOf(data, Key::Coin),
          .PaidCoin = completed ? IntOf(data, Key::PaidCoin) : 0,
          .FreeCoin = completed ? IntOf(data, Key::FreeCoin) : 0,
          .OptionData = TextOf(data, Key::OptionData),
          .ActionTime = TextOf(data, Key::ActionTime),
          .CompleteTime = TextOf(data, Key::CompleteTime),
          .UpdatedAt = TextOf(data, Key::UpdatedAt)};
}

}  // namespace tide::Quilmer
