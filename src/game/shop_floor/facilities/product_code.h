#pragma once

#include "game/shop_floor/facilities/levelled_facility.h"

namespace tide {

// A product machine: swallows any number of caught fish and turns them into goods, one by one.
// Arrows: the unlock pad, the fish input, the output for the counter, the output for packing.
class ProductCode : public LevelledFacility {
 public:
  static constexpr int STOCK_MAX = 32;  // goods shown; the level limits how many it holds
  // The tutorial waits for the shopkeeper to have put in this many fish.
  static constexpr int kTutorialFish = 4;

  std::array<Object*, 2> objectStockColumns{};
  Object* objectMachine = nullptr;  // its animator has the state "STATE_BOUND"
  ParticleSystem* effectWaterExplosionRound = nullptr;
  int product_index = 0;

  ProductCode();

  void Setup(int _product_index, int _status, int _open_money, int _level_money, int _level,
             int _bush, int _stock);
  // The machine's row of the balance; 0 when it has none.
  int GetDataIndex(int _map_index, int _product_index) const;
  Terms UnlockTerms() const override;
  int LevelPrice() const override;
  bool Full() const;
  // Once touched, the input takes the whole load.
  void HitBushArea(bool _flag) { in_bush_area.Latch(_flag); }
  void HitStockArea(bool _flag) { in_stock_area.Hit(_flag); }

  std::vector<int> GuideHints() const override { return {30, 37, 50, 160}; }

 private:
  void OnFirstFrame() override;
  void OnOpened() override;
  void UpdateOpen() override;
  void TakeFishFromCart();
  void TakeFishFromWorkers();
  void Swallow(ItemHolder& from);
  void GiveGoodsToCart();
  void Produce();

  int LevelCount() const override;
  bool LevelGate() const override;
  bool NextLevelHires() const override { return false; }
  void Redraw() override;

  int row_ = 0;
  StepTimer product_timer;
  Area in_bush_area;
  Area in_stock_area;
};

using ProductBushTriggerCode = TriggerCode<ProductCode, &ProductCode::HitBushArea, kCartCollider>;
using ProductStockTriggerCode = TriggerCode<ProductCode, &ProductCode::HitStockArea, kCartCollider>;

}  // namespace tide
