#pragma once

#include "game/shop_floor/facilities/staffed_facility.h"

namespace tide {

class BuyerAgent;

// Sells its items one at a time to the buyer at the front of a queue: by the shopkeeper's hand on
// the sell spot at first, and by itself once a level has hired a seller.
class SalesFacility : public StaffedFacility {
 public:
  ParticleSystem* effectLevelupCylinderYellow2 = nullptr;

  void HitSellArea(bool _flag) { in_sell_area.Hit(_flag); }

 protected:
  using StaffedFacility::StaffedFacility;

  // The buyer who is waiting to be served, or null.
  virtual BuyerAgent* FrontBuyer() const = 0;
  // Before the balance's factor on all sales.
  virtual int BasePrice(int upgrade_row) const = 0;
  // The sale that is about to be made by hand completes a buyer's order.
  virtual void OnServedByHand() = 0;
  virtual void OnSale() {}
  void OnLevelUp() override;
  void Redraw() override;

 private:
  void OnFirstFrame() final;
  void UpdateOpen() final;
  void SellByHiredHand();
  void SellByHand();
  BuyerAgent* BuyerWhoWantsMore() const;
  void SellTo(BuyerAgent& buyer);

  Area in_sell_area;
};

using SellTriggerCode = TriggerCode<SalesFacility, &SalesFacility::HitSellArea, kMyselfInner>;

}  // namespace tide
