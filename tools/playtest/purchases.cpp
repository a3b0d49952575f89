/*
 * Works out what the stage's money can buy at the moment, and how much has been bought so far.
 * Both answers go through the same list of facilities. To that, ListPurchases adds the upgrades
 * sold in the open offices, and CountPurchases the levels those upgrades have reached. The count
 * is a running total, so a caller finds a new purchase by comparing two counts.
 */
#include "playtest/purchases.h"

#include "game/play/game_code.h"
#include "game/shop_floor/facilities/all_facilities.h"

namespace tide {
namespace {

std::vector<const UnlockableFacility*> Facilities(const GameCode& game) {
  std::vector<const UnlockableFacility*> all{game.objectEntrance.Get(), game.objectSite.Get(),
                                             game.objectCounter.Get(), game.objectDriveThru.Get(),
                                             game.objectPackage.Get()};
  for (const auto& table : game.objectTable) all.push_back(table.Get());
  for (const auto& product : game.objectProduct) all.push_back(product.Get());
  for (const auto& office : game.objectOffice) all.push_back(office.Get());
  // Facilities that are not set are dropped here, so callers may use each pointer without a test.
  std::erase(all, nullptr);
  return all;
}

void ListUpgrades(const GameCode& game, int office, std::vector<Purchase>& list) {
  const DataCode& data = *game.dataCode;
  // Office 0 sells the upgrades of the staff, and the other one those of the shopkeeper.
  const bool staff = office == 0;
  // The STAFF_ columns index both tables, so the shopkeeper's "Profit" sits in the column that
  // holds "Add" for the staff.
  const auto row = [&](int column) {
    return staff ? game.StaffRow(column) : game.MyselfRow(column);
  };
  const auto offer = [&](const std::string& line, int price) {
    // A negative price marks an upgrade that is not for sale. A price of 0 is still listed.
    if (price < 0) return;
    list.push_back({price, game.objectOffice[office]->objectBody->Child("UpgradeArea").Position(),
                    &game.objectUIWindowUpgrade[office]->Child(line + "/btn_money")});
  };
  offer(staff ? "Add" : "Profit", data.GetDataUpgrade_SubMoney(row(GameCode::STAFF_ADD)));
  // Until there is someone on the staff, only "Add" is offered.
  if (staff && game.CheckStaffAgentNum() == 0) return;
  offer("Speed", data.GetDataUpgrade_SpeedMoney(row(GameCode::STAFF_SPEED)));
  offer("Capacity", data.GetDataUpgrade_CapacityMoney(row(GameCode::STAFF_CAPACITY)));
}

}  // namespace

std::vector<Purchase> ListPurchases(const GameCode& game) {
  std::vector<Purchase> list;
  const auto offer = [&list](const PayPad& pad, int price) {
    // With 120 already paid towards 500, the price listed is 380.
    list.push_back({price - pad.paid, pad.object->Position()});
  };
  for (const UnlockableFacility* facility : Facilities(game)) {
    // In this status the facility is still waiting to be paid for, and is not yet open.
    if (facility->status == UnlockableFacility::STATUS_UNLOCK) {
      offer(facility->objectDeplay, facility->UnlockTerms().unlock_money);
    }
    const auto* levelled = dynamic_cast<const LevelledFacility*>(facility);
    if (levelled && levelled->CanLevelUp()) offer(levelled->objectLevelUp, levelled->LevelPrice());
  }
  for (int office = 0; office < DataCode::MAP_ON_OFFICE_MAX; ++office) {
    if (game.objectOffice[office]->IsOpen()) ListUpgrades(game, office, list);
  }
  return list;
}

int CountPurchases(const GameCode& game) {
  int count = 0;
  for (const UnlockableFacility* facility : Facilities(game)) {
    // An open facility at level 2 adds 3: one for being open and two for its levels.
    count += facility->IsOpen();
    if (const auto* levelled = dynamic_cast<const LevelledFacility*>(facility))
      count += levelled->level;
  }
  for (const int level : game.mainCode->data_upgrade_staff_level[game.map_index]) count += level;
  for (const int level : game.mainCode->data_upgrade_myself_level[game.map_index]) count += level;
  return count;
}

}  // namespace tide
