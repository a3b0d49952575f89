/*
 * Sells supplied goods to the buyer at the front, one item per timer turn. UpdateOpen first
 * settles the level pad and the deliveries, then sells through the hired hand if there is one,
 * otherwise through the shopkeeper standing in the sell area. Both ways end in SellTo, which puts
 * the price on the money pile and hands over the item.
 */
#include "game/shop_floor/facilities/sales_facility.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/tinted.h"
#include "game/boot_data/amounts.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/buyer_agent.h"

namespace tide {
namespace {

constexpr Color kLevelFill = Color::FromBytes(92, 230, 92);

}  // namespace

void SalesFacility::OnFirstFrame() { BuildPile(SuppliedItem(), SUPPLY_MAX, &Owner()); }

void SalesFacility::UpdateOpen() {
  PayLevelPad();
  TakeSupplyFromCart();
  TakeSupplyFromStaff();
  if (Hired()) {
    SellByHiredHand();
  } else if (in_sell_area) {
    SellByHand();
  } else {
    LoopAreaClip("anim_area_gray_loop");
  }
}

void SalesFacility::SellByHiredHand() {
  if (!HiredHandDue()) return;
  if (BuyerAgent* buyer = BuyerWhoWantsMore()) {
    ShowHandWorking();
    SellTo(*buyer);
  }
}

void SalesFacility::SellByHand() {
  LoopAreaClip("anim_area_green_loop");
  // The timer is asked before a buyer is looked for, so a due turn without a buyer passes unused.
  if (!Pile(SuppliedItem()).HasLanded() || !in_sell_area.timer.Due(DeltaTime())) return;
  if (BuyerAgent* buyer = BuyerWhoWantsMore()) {
    // Asked before SellTo, while the last item is still wanted; a value of 1 means that this sale
    // completes the order.
    if (buyer->StillWanted() == 1) OnServedByHand();
    SellTo(*buyer);
    gameCode->CheckAndPlayVib();
  }
}

BuyerAgent* SalesFacility::BuyerWhoWantsMore() const {
  BuyerAgent* buyer = FrontBuyer();
  // Gives null both when nobody is in front and when the front buyer already has everything, so
  // callers need one test.
  return buyer && buyer->StillWanted() > 0 ? buyer : nullptr;
}

void SalesFacility::SellTo(BuyerAgent& buyer) {
  const int row = gameCode->MyselfRow(GameCode::MYSELF_PROFIT);
  moneyPile->Add(Scaled(BasePrice(row), dataCode->OUTPUT_MONEY_MULTI));
  gameCode->PlaySE(SoundCode::SE_GAIN);
  HandOver(SuppliedItem(), *this, buyer);
  OnSale();
}

void SalesFacility::OnLevelUp() {
  // The effect and the seller's first motion belong to the step from level 0 to 1; later levels
  // skip them.
  if (level != 1) return;
  effectLevelupCylinderYellow2->Play();
  Refresh();  // the seller must be showing before he is given a motion
  SetAcMotion("STATE_IDLE", true);
}

void SalesFacility::Redraw() {
  StaffedFacility::Redraw();
  objectLevelUp.object->Get<Tinted>("Fill").color = kLevelFill;
}

}  // namespace tide
