/*
 * Gives the shared sales flow the drive-thru's own prices, levels and cars. Its saved flags open
 * one step after another: a lot fetched lets the cart deliver, the first delivery makes
 * FlagAllowed true, and the first sale by hand opens the level gate. Opening the window and
 * selling also refresh the machines and tables, because what those offer depends on progress here.
 */
#include "game/shop_floor/facilities/drive_thru_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/agents/car_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/facilities/package_code.h"
#include "game/shop_floor/facilities/table_code.h"

namespace tide {

DriveThruCode::DriveThruCode()
    : SalesFacility(GameCode::BUILD_DRIVE_THRU, "anim_drive_thru_open", Item::kLot,
                    StaffAgentCode::STATUS_DRIVE_THRU) {}

void DriveThruCode::Setup(int _status, int _open_money, int _level_money, int _output_money,
                          int _level, int _lot) {
  const int stage = Stage();
  status.Bind(mainCode->data_drive_thru_status[stage], _status);
  objectDeplay.paid.Bind(mainCode->data_drive_thru_open_money[stage], _open_money);
  objectLevelUp.paid.Bind(mainCode->data_drive_thru_level_money[stage], _level_money);
  moneyPile->Bind(mainCode->data_drive_thru_output_money[stage], _output_money);
  level.Bind(mainCode->data_drive_thru_level[stage], _level);
  lot.Bind(mainCode->data_drive_thru_lot[stage], _lot);
  SetAcMotion("STATE_IDLE", true);
}

DriveThruCode::Terms DriveThruCode::UnlockTerms() const {
  return {dataCode->GetDataDriveThru_OpenRule(Stage()),
          dataCode->GetDataDriveThru_UnlockMoney(Stage()),
          dataCode->GetDataDriveThru_CompletePoint(Stage())};
}

void DriveThruCode::OnOpened() {
  SendMilestone("open_drive_thru");
  ShowNext(0.5f, gameCode->objectPackage.Get(), "prefabDeployWide");
  // Both machines can be levelled up from now on.
  gameCode->RefreshProducts();
}

// Redraw uses this same test, so the drop-off arrow does not show while the cart's lots are still
// refused.
bool DriveThruCode::AcceptsCart() const { return mainCode->data_lot_first_get[Stage()] == 1; }

void DriveThruCode::OnCartDelivery() {
  // The milestone hangs on Raise, so later deliveries do not send it again.
  if (Raise(mainCode->data_lot_first_put[Stage()])) SendMilestone("put_lot");
}

// This comes one step later than at the counter: there, having fetched stock is enough, while here
// a lot must have been delivered by cart.
bool DriveThruCode::FlagAllowed() const { return mainCode->data_lot_first_put[Stage()] == 1; }

BuyerAgent* DriveThruCode::FrontBuyer() const {
  // As at the counter, kNoSlot must not reach the array, and null tells the caller that no car is
  // waiting.
  const int slot = gameCode->CheckFirstWaitCarAgent();
  return slot == GameCode::kNoSlot ? nullptr : gameCode->objectCarAgent[slot].Get();
}

bool DriveThruCode::Hired() const {
  return dataCode->GetDataDriveThru_LevelUpTypes(Stage(), TableLevel()) != 0;
}

float DriveThruCode::WorkSpeed() const {
  return dataCode->GetDataDriveThru_LevelWorkSpeeds(Stage(), TableLevel());
}

int DriveThruCode::BasePrice(int upgrade_row) const {
  return dataCode->GetDataUpgrade_SubParam2(upgrade_row);
}

// LevelGate waits for this flag, so the level-up depends on a sale served by hand.
void DriveThruCode::OnServedByHand() { Raise(mainCode->data_lot_first_sell[Stage()]); }

// The later tables hold back their arrows until the first car has been served.
void DriveThruCode::OnSale() {
  for (const Ref<TableCode>& table : gameCode->objectTable) {
    // Table slots can be empty, hence the test before the call.
    if (table) table->Refresh();
  }
}

bool DriveThruCode::LevelGate() const { return mainCode->data_lot_first_sell[Stage()] == 1; }

int DriveThruCode::LevelCount() const { return dataCode->GetDataDriveThru_MaxLevelIndex(Stage()); }

int DriveThruCode::LevelPrice() const {
  return dataCode->GetDataDriveThru_LevelUpMoneys(Stage(), TableLevel());
}

void DriveThruCode::Redraw() {
  SalesFacility::Redraw();
  const bool supplied_once = mainCode->data_lot_first_put[Stage()] == 1;
  // With a lot fetched but not delivered, the second arrow shows. The first delivery sets
  // supplied_once and swaps it for the third, which goes out after the first sale by hand. Unlike
  // the counter, there is no arrow for the level-up.
  ShowArrows({
      status == STATUS_UNLOCK,
      IsOpen() && AcceptsCart() && !supplied_once,
      IsOpen() && supplied_once && mainCode->data_lot_first_sell[Stage()] != 1,
  });
}

}  // namespace tide
