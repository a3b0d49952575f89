/*
 * Turns fish into goods. Fish come from the cart or from workers through Swallow, Produce changes
 * one fish into one item whenever its timer is due, and the cart or staff take the goods away. The
 * first deliveries and pick-ups also move the tutorial on: they raise saved flags, and the
 * facilities whose arrows or inputs depend on those flags are refreshed at once. Both fish sources
 * share the timer of in_bush_area, and both takers of goods share that of in_stock_area.
 */
#include "game/shop_floor/facilities/product_code.h"

#include "engine/particles/particle_system.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/agents/worker_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {

ProductCode::ProductCode() : LevelledFacility(GameCode::BUILD_PRODUCT, "anim_product_open") {
  bush.instant = stock.instant = true;
}

void ProductCode::OnFirstFrame() {
  BuildPile(Item::kBush, 0, &Owner());
  stock.Build(gameCode->prefabStock.at(HaveType()), STOCK_MAX, WithColumns(objectStockColumns),
              StackPitch(Item::kStock), &Owner());
}

void ProductCode::Setup(int _product_index, int _status, int _open_money, int _level_money,
                        int _level, int _bush, int _stock) {
  const int stage = Stage();
  const int i = product_index = _product_index;
  // The terms, prices, speeds and stock limits are all read at this row, so it must be set before
  // any of them is asked for.
  row_ = GetDataIndex(stage, i);
  status.Bind(mainCode->data_product_status[stage][i], _status);
  objectDeplay.paid.Bind(mainCode->data_product_open_money[stage][i], _open_money);
  objectLevelUp.paid.Bind(mainCode->data_product_level_money[stage][i], _level_money);
  level.Bind(mainCode->data_product_level[stage][i], _level);
  bush.Bind(mainCode->data_product_bush[stage][i], _bush);
  stock.Bind(mainCode->data_product_stock[stage][i], _stock);
}

int ProductCode::GetDataIndex(int _map_index, int _product_index) const {
  return dataCode->ProductRow(_map_index, _product_index);
}

void ProductCode::OnOpened() {
  // Only the first machine is part of the tutorial; the others open without a milestone or a
  // camera move.
  if (product_index != 0) return;
  SendMilestone("open_product1");
  ShowNext(0.5f, gameCode->objectSite.Get(), "prefabDeploy");
}

void ProductCode::UpdateOpen() {
  PayLevelPad();
  if (in_bush_area) TakeFishFromCart();
  if (in_stock_area) GiveGoodsToCart();
  GiveToStaff(in_stock_area, Item::kStock, StaffAgentCode::STATUS_PRODUCT, product_index);
  TakeFishFromWorkers();
  // Produces last, so an item taken away earlier in this frame already makes room for a new one.
  Produce();
}

void ProductCode::TakeFishFromCart() {
  MyselfCode& myself = Myself();
  // The touch is latched, so leaving does not end it. It ends here, when the cart has no fish or
  // also carries something else, or below, once the load is gone.
  if (myself.bush.count < 1 || myself.CarriesOtherThan(Item::kBush)) return in_bush_area.Hit(false);
  if (!in_bush_area.timer.Due(DeltaTime())) return;
  int& put_in = mainCode->data_bush_first_in[Stage()];
  // Counts up to 4 and stops there. The fourth fish makes both tests true exactly once, and the
  // refresh then hides the fish arrow, which shows while the count differs from 4.
  if (put_in < kTutorialFish && ++put_in == kTutorialFish) {
    SendMilestone("put_bush");
    ShowNext(0.5f, gameCode->objectCounter.Get(), "prefabDeployWide");
    gameCode->RefreshProducts();
  }
  Swallow(myself);
  if (myself.bush.count == 0) in_bush_area.Hit(false);
}

void ProductCode::TakeFishFromWorkers() {
  for (const Ref<WorkerAgentCode>& worker : gameCode->objectWorkerAgent) {
    if (worker && worker->UnloadingAt(product_index) && in_bush_area.timer.Due(DeltaTime())) {
      // Returning after one worker limits this to one fish per frame; the others wait for a later
      // turn of the timer.
      return Swallow(*worker);
    }
  }
}

void ProductCode::Swallow(ItemHolder& from) {
  HandOver(Item::kBush, from, *this);
  UtilityCode::SetAnimatorPlay(*objectMachine, "STATE_BOUND");
  effectWaterExplosionRound->Play();
}

void ProductCode::GiveGoodsToCart() {
  PackageCode& package = *gameCode->objectPackage;
  // Raise stands last because it changes the saved flag: it may be reached only when the packing
  // station is open and the cart could carry these goods there. The flag makes that station accept
  // the cart, hence its refresh.
  if (package.IsOpen() && stock.count > 0 && !Myself().CarriesOtherThan(Item::kStock) &&
      Raise(mainCode->data_stock_first_get2[Stage()])) {
    gameCode->RefreshProducts();
    package.Refresh();
  }
  if (!CartTakes(in_stock_area, Item::kStock)) return;
  // The first pick-up hides the output arrow on the machines and refreshes the counter.
  if (Raise(mainCode->data_stock_first_get[Stage()])) {
    gameCode->RefreshProducts();
    gameCode->objectCounter->Refresh();
  }
  HandOver(Item::kStock, *this, Myself());
}

void ProductCode::Produce() {
  // Checked before the timer, so production time does not run while the counter is closed, fish
  // are lacking or the stock is full.
  if (!gameCode->objectCounter->IsOpen() || bush.count <= 0 || Full()) return;
  if (!product_timer.Due(DeltaTime(), dataCode->GetDataProduct_LevelWorkSpeeds(row_, TableLevel())))
    return;
  // One fish out and one item in belong together, so the save is asked for only after both.
  bush.Remove(1);
  Receive(Item::kStock);
  SaveLater();
}

bool ProductCode::Full() const {
  // Compares with >= because the saved stock may exceed the limit: 10 goods under a limit of 8
  // still count as full.
  return stock.count >= dataCode->GetDataProduct_LevelStocks(row_, TableLevel());
}

ProductCode::Terms ProductCode::UnlockTerms() const {
  return {dataCode->GetDataProduct_OpenRule(row_), dataCode->GetDataProduct_UnlockMoney(row_),
          dataCode->GetDataProduct_CompletePoint(row_)};
}

int ProductCode::LevelPrice() const {
  return dataCode->GetDataProduct_LevelUpMoneys(row_, TableLevel());
}

int ProductCode::LevelCount() const { return dataCode->GetDataProduct_MaxLevelIndex(row_); }

// Machines cannot be levelled until the drive-through is open.
bool ProductCode::LevelGate() const { return gameCode->objectDriveThru->IsOpen(); }

void ProductCode::Redraw() {
  LevelledFacility::Redraw();
  objectBody->Child("max").SetActive(IsOpen() && Full());
  const MainCode& saved = *mainCode;
  const int stage = Stage();
  // Only machine 0 marks its unlock pad. Each of the other arrows also waits for the facility at
  // the other end of its trade and goes out with the matching tutorial flag.
  ShowArrows({
      status == STATUS_UNLOCK && product_index == 0,
      IsOpen() && gameCode->objectSite->IsOpen() &&
          saved.data_bush_first_in[stage] != kTutorialFish,
      IsOpen() && gameCode->objectCounter->IsOpen() && saved.data_stock_first_get[stage] == 0,
      IsOpen() && gameCode->objectPackage->IsOpen() && saved.data_stock_first_get2[stage] == 0,
  });
}

}  // namespace tide
