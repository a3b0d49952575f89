/*
 * Gives the shared sales flow the counter's own prices, levels and customers, read from data and
 * saved arrays by stage. The tutorial is a chain of saved flags: stock fetched, stock put down,
 * two customers served by hand, and a level-up once the bin has taken dirt from the cart. The
 * event methods advance the counter's own flags, and Redraw turns them into arrows.
 */
#include "game/shop_floor/facilities/counter_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/facilities/product_code.h"
#include "game/shop_floor/facilities/table_code.h"

namespace tide {

CounterCode::CounterCode()
    : SalesFacility(GameCode::BUILD_COUNTER, "anim_counter_open", Item::kStock,
                    StaffAgentCode::STATUS_COUNTER) {
  objectDeplay.fill_width = PayPad::kWideFill;
}

void CounterCode::Setup(int _status, int _open_money, int _level_money, int _output_money,
                        int _level, int _stock) {
  const int stage = Stage();
  status.Bind(mainCode->data_counter_status[stage], _status);
  objectDeplay.paid.Bind(mainCode->data_counter_open_money[stage], _open_money);
  objectLevelUp.paid.Bind(mainCode->data_counter_level_money[stage], _level_money);
  moneyPile->Bind(mainCode->data_counter_output_money[stage], _output_money);
  level.Bind(mainCode->data_counter_level[stage], _level);
  stock.Bind(mainCode->data_counter_stock[stage], _stock);
  SetAcMotion("STATE_IDLE", true);
}

CounterCode::Terms CounterCode::UnlockTerms() const {
  return {dataCode->GetDataCounter_OpenRule(Stage()), dataCode->GetDataCounter_UnlockMoney(Stage()),
          dataCode->GetDataCounter_CompletePoint(Stage())};
}

int CounterCode::LevelPrice() const {
  return dataCode->GetDataCounter_LevelUpMoneys(Stage(), TableLevel());
}

int CounterCode::LevelCount() const { return dataCode->GetDataCounter_MaxLevelIndex(Stage()); }

// DustBoxCode raises this flag when the cart first empties dirt into the bin, so the gate stays
// shut until then.
bool CounterCode::LevelGate() const { return mainCode->data_dust_first_destroy[Stage()] == 1; }

bool CounterCode::Hired() const {
  return dataCode->GetDataCounter_LevelUpTypes(Stage(), TableLevel()) != 0;
}

float CounterCode::WorkSpeed() const {
  return dataCode->GetDataCounter_LevelWorkSpeeds(Stage(), TableLevel());
}

bool CounterCode::FlagAllowed() const { return mainCode->data_stock_first_get[Stage()] == 1; }

BuyerAgent* CounterCode::FrontBuyer() const {
  // kNoSlot has to be sorted out before the slots are indexed; callers get null while no customer
  // waits.
  const int slot = gameCode->CheckFirstWaitCustomerAgent();
  return slot == GameCode::kNoSlot ? nullptr : gameCode->objectCustomerAgent[slot].Get();
}

int CounterCode::BasePrice(int upgrade_row) const {
  return dataCode->GetDataUpgrade_SubParam0(upgrade_row);
}

void CounterCode::OnOpened() {
  gameCode->RefreshProducts();
  SendMilestone("open_counter");
}

void CounterCode::OnLevelUp() {
  const Ref<TableCode>& next_table = gameCode->objectTable[1];
  // The flag goes up before the table is refreshed, so that a redraw of the table already finds it
  // set. The milestone and the show depend on Raise, while the refresh also runs at later
  // level-ups.
  if (Raise(mainCode->data_counter_first_lvup[Stage()])) {
    SendMilestone("open_saller");
    ShowNext(0.5f, next_table.Get(), "prefabDeploy");
  }
  if (next_table) next_table->Refresh();
  SalesFacility::OnLevelUp();
}

void CounterCode::OnCartDelivery() { Raise(mainCode->data_stock_first_put[Stage()]); }

void CounterCode::OnServedByHand() {
  int& served = mainCode->data_stock_first_sell[Stage()];
  // Counts 0, 1, 2 and stops, so a third customer leaves it at 2. Redraw tests for inequality, and
  // a count that ran past 2 would bring the sell arrow back for good.
  if (served < kTutorialCustomers) ++served;
}

void CounterCode::Redraw() {
  SalesFacility::Redraw();
  const MainCode& saved = *mainCode;
  const int stage = Stage();
  const bool stocked_once = saved.data_stock_first_put[stage] == 1;
  // The order must match the arrows listed at the class. stocked_once makes the drop-off and sell
  // arrows exclude each other, but the level-up arrow can show beside either, since it hangs on
  // separate flags.
  ShowArrows({
      status == STATUS_UNLOCK,
      IsOpen() && saved.data_stock_first_get[stage] == 1 && !stocked_once,
      IsOpen() && stocked_once && saved.data_stock_first_sell[stage] != kTutorialCustomers,
      IsOpen() && LevelGate() && saved.data_counter_first_lvup[stage] != 1,
  });
}

}  // namespace tide
