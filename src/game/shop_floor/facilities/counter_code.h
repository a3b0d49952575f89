#pragma once

#include "game/shop_floor/facilities/sales_facility.h"

namespace tide {

// The sales counter: sells goods to the walk-in customers.
// Arrows: the unlock pad, the drop-off, the sell spot, the level-up pad.
class CounterCode : public SalesFacility {
 public:
  // The tutorial lasts until this many customers have been served by hand.
  static constexpr int kTutorialCustomers = 2;

  CounterCode();

  void Setup(int _status, int _open_money, int _level_money, int _output_money, int _level,
             int _stock);
  Terms UnlockTerms() const override;
  int LevelPrice() const override;
  bool Hired() const override;

  std::vector<int> GuideHints() const override { return {40, 60, 70, 100}; }

 private:
  int LevelCount() const override;
  bool LevelGate() const override;
  float WorkSpeed() const override;
  bool FlagAllowed() const override;
  BuyerAgent* FrontBuyer() const override;
  int BasePrice(int upgrade_row) const override;

  void OnOpened() override;
  void OnLevelUp() override;
  void OnCartDelivery() override;
  void OnServedByHand() override;
  void Redraw() override;
};

}  // namespace tide
