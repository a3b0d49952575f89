/*
 * Collects a facility's takings in timed steps. Sales enter through Add, a touch or a sale starts
 * the collection, and CheckMoneyArea, called each frame, moves one step from the pile to the
 * player until nothing is left. The running flag in in_money_area is separate from
 * in_money_area_only, which follows the cart.
 */
#include "game/shop_floor/facilities/money_pile.h"

#include "game/boot_data/amounts.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/air_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kCollectionSteps = 10;
constexpr int kX2Factor = 2;
constexpr int kPerkTenths = 12;

}  // namespace

void MoneyPile::OnFirstFrame() {
  money_.instant = true;
  money_.Build(gameCode->prefabMoney, MONEY_MAX, objectMoneyBaseOffset, kPitch, objectMoneyBase);
}

void MoneyPile::Add(int price) {
  money_.Add(price);
  if (!in_money_area) {
    // A cart already standing on the pile when a sale comes in gets no new touch, so the sale
    // itself has to start the collection.
    if (in_money_area_only) StartCollection();
    return;
  }
  // The running collection takes this sale too; its total starts afresh rather than overflow.
  if (in_money > std::numeric_limits<int>::max() - std::max(OutputMoney(), 0)) in_money = 0;
  // With 30 taken, 70 lying there and a sale of 20, the pile holds 90 and the total becomes 120.
  in_money_max = in_money + OutputMoney();
}

void MoneyPile::HitMoneyArea(bool _flag) {
  in_money_area_only = _flag;
  if (_flag && !in_money_area && OutputMoney() != 0) StartCollection();
}

void MoneyPile::StartCollection() {
  in_money_area.Hit(true);
  in_money = 0;
  in_money_max = OutputMoney();
}

bool MoneyPile::CheckMoneyArea() {
  if (OutputMoney() <= 0) in_money_area.Hit(false);
  if (!in_money_area || !in_money_area.timer.Due(DeltaTime())) return false;

  const int taken = GameCode::CheckGetMoney(in_money_max, kCollectionSteps, in_money);
  in_money += taken;
  money_.Remove(taken);
  // Ended in the same step that empties the pile, so that the next sale does not join a finished
  // collection.
  if (OutputMoney() <= 0) in_money_area.Hit(false);
  // Boosts raise only what the player receives; the pile loses the plain amount. A step of 50 with
  // both boosts pays 50 * 2 = 100, then 100 * 12 / 10 = 120.
  const int paid = WithBoosts(taken);
  gameCode->AddMoney(paid);
  SaveLater();

  gameCode->airCode->SetAirLocal(AirCode::AIR_TYPE_MONEY,
                                 GetMoneyTransform(SaturatingSum(paid, OutputMoney())),
                                 *Myself().objectMoneyOffset);
  gameCode->CheckAndPlayVib();
  gameCode->CheckAndPlaySE(SoundCode::SE_MONEY_STEP, false);
  Myself().GetX2();
  return true;
}

int MoneyPile::WithBoosts(int amount) const {
  if (Myself().drop_x2_equipment_timer != 0) amount = SaturatingProduct(amount, kX2Factor);
  // The leading 1.0 makes the product a double, as a large int times 12 could overflow.
  if (mainCode->CheckEveryTimeOnePointTwo()) amount = Truncate(1.0 * amount * kPerkTenths / 10);
  return amount;
}

void MoneyPile::Redraw(bool visible) {
  objectMoneyBase->SetActive(visible && OutputMoney() != 0);
  money_.Redraw();
}

}  // namespace tide
