#pragma once

#include "game/shop_floor/facilities/sales_facility.h"

namespace tide {

// The drive-thru window: sells lots to the cars.
// Arrows: the unlock pad, the drop-off, the sell spot.
class DriveThruCode : public SalesFacility {
 public:
  static constexpr int LOT_MAX = SUPPLY_MAX;

  DriveThruCode();

  void Setup(int _status, int _open_money, int _level_money, int _output_money, int _level,
             int _lot);
  Terms UnlockTerms() const override;
  int LevelPrice() const override;
  bool Hired() const override;

  std::vector<int> GuideHints() const override { return {140, 190, 195}; }

 private:
  void OnOpened() override;
  bool AcceptsCart() const override;
  void OnCartDelivery() override;
  bool FlagAllowed() const override;

  BuyerAgent* FrontBuyer() const override;
  float WorkSpeed() const override;
  int BasePrice(int upgrade_row) const override;
  void OnServedByHand() override;
  void OnSale() override;

  bool LevelGate() const override;
  int LevelCount() const override;
  void Redraw() override;
};

}  // namespace tide
