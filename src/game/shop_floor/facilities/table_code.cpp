/*
 * Runs a table through its round of open, eating and dirty. While it is open, seated guests put
 * their goods on it; when all chairs are taken the goods turn into dirt one by one, and the table
 * opens again once the cart and the staff have carried the dirt off. Each state has its own step,
 * chosen by UpdateOpen once a frame. The goods are written to their saved cell by hand through
 * SaveGoods, while the dirt, money and status are bound to theirs.
 */
#include "game/shop_floor/facilities/table_code.h"

#include "engine/particles/particle_system.h"
#include "game/boot_data/amounts.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {

TableCode::TableCode() : UnlockableFacility(GameCode::BUILD_TABLE, "anim_table_open") {
  // Goods and dirt are added here directly, with no flight that would land later. Without the
  // instant flag the display count would stay behind and the new items would not be shown.
  stock.instant = dust.instant = true;
}

void TableCode::OnFirstFrame() {
  BuildPile(Item::kStock, STOCK_MAX, &Owner());
  BuildPile(Item::kDust, DUST_MAX, &Owner());
}

void TableCode::Setup(int _table_index, int _status, int _open_money, int _output_money, int _stock,
                      int _dust) {
  const int stage = Stage();
  const int i = table_index = _table_index;
  // Looked up before anything else needs it: the unlock terms and the number of chairs are both
  // read from this row.
  row_ = GetDataIndex(stage, i);
  status.Bind(mainCode->data_table_status[stage][i], _status);
  objectDeplay.paid.Bind(mainCode->data_table_open_money[stage][i], _open_money);
  moneyPile->Bind(mainCode->data_table_output_money[stage][i], _output_money);
  dust.Bind(mainCode->data_table_dust[stage][i], _dust);
  // The goods are saved only from the start of a meal, because waiting guests are not saved.
  stock.Add(_stock);
  // The status, the money and the dirt must be bound by now, because settling changes all three.
  // SaveGoods follows, so that the saved cell holds the goods as they are after settling.
  if (status == STATUS_EAT) SettleInterruptedMeal();
  SaveGoods();

  // The map makes room for the largest party; the balance says how many chairs are put out.
  chair_max = dataCode->GetDataTable_Chair(row_);
  for (int chair = 0; chair < DataCode::TABLE_CHAIR_MAX; ++chair) {
    Object& object = objectBody->Child("Chair" + std::to_string(chair));
    object.SetActive(chair < chair_max);
    if (chair < chair_max) objectChair.push_back(&object);
  }
  // Comes after the loop, since it walks the list of chairs filled there, and after the settling,
  // which may just have made the table dirty.
  SetChairsUntidy(status == STATUS_DIRTY);
}

void TableCode::SettleInterruptedMeal() {
  // Kept in a local because Remove brings the count to 0 before the dirt is added. With 3 goods
  // left and 5 dirt, the table ends with no goods and 8 dirt.
  const int left = stock.count;
  stock.Remove(left);
  dust.Add(left);
  moneyPile->Add(SaturatingProduct(left, DrawMealPrice()));
  status = STATUS_DIRTY;
}

void TableCode::SaveGoods() { mainCode->data_table_stock[Stage()][table_index] = stock.count; }

int TableCode::GetDataIndex(int _map_index, int _table_index) const {
  return dataCode->TableRow(_map_index, _table_index);
}

TableCode::Terms TableCode::UnlockTerms() const {
  return {dataCode->GetDataTable_OpenRule(row_), dataCode->GetDataTable_UnlockMoney(row_),
          dataCode->GetDataTable_CompletePoint(row_)};
}

void TableCode::OnRuleMet() { gameCode->CheckKeepOut(); }

// Offers the missing money to a player who has nearly paid the table off.
void TableCode::OnShortOfMoney() {
  const int price = UnlockTerms().unlock_money;
  // With a price of 500 and 375 paid this gives 75. If the threshold is 75 or lower, the missing
  // 125 is offered.
  const int percent = Truncate(Progress(objectDeplay.paid, price) * 100);
  if (percent < dataCode->TIME_OUT_MONEY_SHOW_PERCENT) return;
  gameCode->OfferMissingMoney(SaturatingDifference(price, objectDeplay.paid));
}

void TableCode::OnOpened() {
  SendMilestone("open_table" + std::to_string(table_index + 1));
  if (table_index == 0) ShowNext(0.5f, gameCode->objectProduct[0].Get(), "prefabDeploy");
  if (table_index == 1) ShowNext(0.5f, gameCode->objectSite.Get(), "Site/prefabLevelUp");
}

// The site's pad waits for the tables.
void TableCode::OnPaidStep() { gameCode->objectSite->Refresh(); }

void TableCode::UpdateOpen() {
  if (status == STATUS_OPEN) {
    SeatGuests();
  } else if (status == STATUS_EAT) {
    Eat();
  } else if (status == STATUS_DIRTY) {
    GetCleaned();
  }
}

// Guests are counted afresh every frame, but each hands over goods only once, because the guest's
// stock is emptied here. With 4 chairs and 3 guests seated, their goods already lie on the table,
// yet the meal waits for the fourth.
void TableCode::SeatGuests() {
  int seated = 0;
  for (const Ref<CustomerAgentCode>& customer : gameCode->objectCustomerAgent) {
    if (!customer || !customer->SeatedAt(table_index)) continue;
    ++seated;
    if (customer->stock.count == 0) continue;
    // The guest's count has to be read here, before the next line clears it.
    stock.Add(customer->stock.count);
    customer->stock.Remove(customer->stock.count);
    customer->Refresh();
    SaveLater();
    Refresh();
  }
  if (seated != chair_max) return;
  dust.Remove(dust.count);
  SaveGoods();
  eat_timer = EAT_FIRST_TIMER;
  ChangeStatus(STATUS_EAT);
  SaveLater();
}

// Turns one item into dirt each time the timer runs out. A meal of 4 goods takes about 5 seconds:
// 2 for the first item and 1 for each of the other three.
void TableCode::Eat() {
  if (!CountDown(eat_timer, DeltaTime())) return;
  stock.Remove(1);
  dust.Add(1);
  SaveGoods();
  SaveLater();
  if (stock.count > 0) {
    eat_timer = EAT_TIMER;
    return Refresh();
  }
  moneyPile->Add(DrawMealPrice());
  gameCode->PlaySE(SoundCode::SE_GAIN);
  ChangeStatus(STATUS_DIRTY);
}

int TableCode::DrawMealPrice() {
  const int row = gameCode->MyselfRow(GameCode::MYSELF_PROFIT);
  const int choice = Rng().Int(0, dataCode->GetDataUpgrade_MaxSubParam1Length(row));
  return Scaled(dataCode->GetDataUpgrade_SubParam1(row, choice), dataCode->OUTPUT_MONEY_MULTI);
}

// The cart and the staff may both take dirt in the same frame. The count is checked after both, so
// the table opens in the very frame in which the last piece leaves; until then no guest's goods
// are accepted.
void TableCode::GetCleaned() {
  if (CartTakes(in_dust_area, Item::kDust)) {
    if (Raise(mainCode->data_dust_first_get[Stage()])) {
      gameCode->objectDustBox->Refresh();
      SendMilestone("get_trash");
      ShowNext(0.5f, gameCode->objectDustBox.Get(), "DustBox");
    }
    HandOver(Item::kDust, *this, Myself());
  }
  GiveToStaff(in_dust_area, Item::kDust, StaffAgentCode::STATUS_TABLE, table_index);
  if (dust.count > 0) return;
  ChangeStatus(STATUS_OPEN);
  SaveLater();
}

void TableCode::SetChairsUntidy(bool untidy) {
  chair_status = untidy;
  for (Object* chair : objectChair) {
    UtilityCode::SetAnimation(
        *chair, untidy ? "anim_table_chair_dirty_break" : "anim_table_chair_dirty_reset");
  }
}

// The tutorial wants other things bought first.
bool TableCode::UnlockArrowAllowed() const {
  if (table_index == 0) return true;
  if (table_index == 1) return mainCode->data_counter_first_lvup[Stage()] != 0;
  return mainCode->data_lot_first_sell[Stage()] == 1;
}

void TableCode::Redraw() {
  UnlockableFacility::Redraw();
  if (objectTableOneShow) objectTableOneShow->SetActive(IsOpen());
  if (objectTableUnder) objectTableUnder->SetActive(status == STATUS_CLOSE);
  const bool dirty = status == STATUS_DIRTY;
  // Compared with the last state so that the clips start only on a change; otherwise every refresh
  // would restart them.
  if (dirty != chair_status) SetChairsUntidy(dirty);
  // Dirt is already counted during the meal but stays hidden until the table turns dirty.
  if (!dirty) dust.Show(0);
  for (ParticleSystem* fire : effectFireFieldRed) {
    if (fire) fire->Stop();
  }
  ShowArrows({
      status == STATUS_UNLOCK && UnlockArrowAllowed(),
      dirty && mainCode->data_dust_first_get[Stage()] == 0,
  });
}

}  // namespace tide
