/*
 * Turns stock into lots. Cart and staff bring stock, the hired packer moves it into the box one
 * piece at a time, a full box becomes one lot, and cart or staff carry the lots away. UpdateOpen
 * drives all of these steps each frame while the station is open. Two saved tutorial flags, for
 * the first stock delivered and the first lot taken, decide which arrow shows.
 */
#include "game/shop_floor/facilities/package_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/facilities/drive_thru_code.h"
#include "game/shop_floor/player/air_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {

PackageCode::PackageCode()
    : StaffedFacility(GameCode::BUILD_PACKAGE, "anim_package_open", Item::kStock,
                      StaffAgentCode::STATUS_PACKAGE_PUT) {
  objectDeplay.fill_width = PayPad::kWideFill;
}

void PackageCode::OnFirstFrame() {
  BuildPile(Item::kStock, SUPPLY_MAX, &Owner());
  BuildPile(Item::kLot, LOT_MAX, &Owner());
  box_in_stock.Build(gameCode->prefabStock.at(HaveType()), BOX_IN_STOCK_MAX, objectBoxInStockOffset,
                     0, objectBox);
}

void PackageCode::Setup(int _status, int _open_money, int _level_money, int _level, int _stock,
                        int _box_in_stock, int _lot) {
  const int stage = Stage();
  status.Bind(mainCode->data_package_status[stage], _status);
  objectDeplay.paid.Bind(mainCode->data_package_open_money[stage], _open_money);
  objectLevelUp.paid.Bind(mainCode->data_package_level_money[stage], _level_money);
  level.Bind(mainCode->data_package_level[stage], _level);
  stock.Bind(mainCode->data_package_stock[stage], _stock);
  box_in_stock.Bind(mainCode->data_package_box_in_stock[stage], _box_in_stock);
  lot.Bind(mainCode->data_package_lot[stage], _lot);
  SetAcMotion("STATE_IDLE", true);
}

void PackageCode::OnOpened() {
  SendMilestone("open_package");
  // The machines' arrow for packing goods depends on this station being open, so they must be
  // redrawn now.
  gameCode->RefreshProducts();
  SetAcMotion("STATE_IDLE", true);
}

void PackageCode::UpdateOpen() {
  PayLevelPad();
  TakeSupplyFromCart();
  TakeSupplyFromStaff();
  if (Hired() && HiredHandDue() && box_in_stock.count < BOX_IN_STOCK_MAX) Pack();
  // Pack goes by count, which it raises as a box sets off, whereas the lot waits for late to reach
  // four. With LOT_MAX lots in place the full box stays, and its count of four stops the packer
  // until a lot leaves.
  if (box_in_stock.late >= BOX_IN_STOCK_MAX && lot.count < LOT_MAX) MakeLot();
  if (CartTakes(in_lot_area, Item::kLot)) GiveLotToCart();
  // There is one station per stage, so the staff member's target_index must equal kNoSlot rather
  // than a slot number.
  GiveToStaff(in_lot_area, Item::kLot, StaffAgentCode::STATUS_PACKAGE_GET, GameCode::kNoSlot);
}

void PackageCode::Pack() {
  ShowHandWorking();
  // Added before the flight is set up and released after it, so both ends use the right slot: with
  // 5 in stock and 1 boxed, the piece flies from stock slot 5 to box slot 2, leaving 4 in stock.
  box_in_stock.Add(1);
  gameCode->airCode->SetAirWorld(AirCode::AIR_TYPE_BOX_IN_STOCK, stock.Slot(stock.count),
                                 box_in_stock.Slot(box_in_stock.count));
  Release(Item::kStock);
  LandLater(*this, box_in_stock);
  SaveLater();
}

void PackageCode::MakeLot() {
  box_in_stock.Remove(box_in_stock.count);
  Deliver(Item::kLot, *objectBox, *this);
}

void PackageCode::GiveLotToCart() {
  // Raise lets this branch run for the first lot only; the pick-up arrow goes by the same flag.
  if (Raise(mainCode->data_lot_first_get[Stage()])) {
    gameCode->objectDriveThru->Refresh();
    SendMilestone("get_lot");
  }
  HandOver(Item::kLot, *this, Myself());
}

PackageCode::Terms PackageCode::UnlockTerms() const {
  return {dataCode->GetDataPackage_OpenRule(Stage()), dataCode->GetDataPackage_UnlockMoney(Stage()),
          dataCode->GetDataPackage_CompletePoint(Stage())};
}

int PackageCode::LevelPrice() const {
  return dataCode->GetDataPackage_LevelUpMoneys(Stage(), TableLevel());
}

// The value serves as a count: 5 means levels 0 to 4.
int PackageCode::LevelCount() const { return dataCode->GetDataPackage_MaxLevelIndex(Stage()); }

bool PackageCode::Hired() const {
  return dataCode->GetDataPackage_LevelUpTypes(Stage(), TableLevel()) != 0;
}

float PackageCode::WorkSpeed() const {
  return dataCode->GetDataPackage_LevelWorkSpeeds(Stage(), TableLevel());
}

// The flag is raised by a product machine when the cart first comes for goods with this station
// open. Until then the station refuses the cart.
bool PackageCode::AcceptsCart() const { return mainCode->data_stock_first_get2[Stage()] == 1; }

void PackageCode::OnCartDelivery() { Raise(mainCode->data_stock_first_put2[Stage()]); }

void PackageCode::Redraw() {
  StaffedFacility::Redraw();
  box_in_stock.Redraw();
  const bool stocked_once = mainCode->data_stock_first_put2[Stage()] == 1;
  // After the unlock the two other arrows exclude each other: the drop-off shows until the first
  // delivery, then the pick-up until the first lot is taken.
  ShowArrows({
      status == STATUS_UNLOCK,
      IsOpen() && AcceptsCart() && !stocked_once,
      IsOpen() && stocked_once && mainCode->data_lot_first_get[Stage()] == 0,
  });
}

}  // namespace tide
