#pragma once

#include "game/shop_floor/facilities/staffed_facility.h"

namespace tide {

// The packing station: its packer boxes goods one by one, and four boxes make a lot.
// Arrows: the unlock pad, the drop-off, the pick-up.
class PackageCode : public StaffedFacility {
 public:
  static constexpr int BOX_IN_STOCK_MAX = StageValues::kBoxesPerLot;
  static constexpr int LOT_MAX = StageValues::kStationMax;

  std::array<Object*, BOX_IN_STOCK_MAX> objectBoxInStockOffset{};
  Object* objectBox = nullptr;  // where a finished lot comes from
  ItemPile box_in_stock;

  PackageCode();

  void Setup(int _status, int _open_money, int _level_money, int _level, int _stock,
             int _box_in_stock, int _lot);
  Terms UnlockTerms() const override;
  int LevelPrice() const override;
  bool Hired() const override;
  void HitLotArea(bool _flag) { in_lot_area.Hit(_flag); }

  std::vector<int> GuideHints() const override { return {150, 170, 180}; }

 private:
  void OnFirstFrame() override;
  void OnOpened() override;
  void UpdateOpen() override;
  void Pack();
  void MakeLot();
  void GiveLotToCart();

  int LevelCount() const override;
  float WorkSpeed() const override;
  bool AcceptsCart() const override;
  bool FlagAllowed() const override { return AcceptsCart(); }
  void OnCartDelivery() override;
  void Redraw() override;

  Area in_lot_area;
};

using PackageLotTriggerCode = TriggerCode<PackageCode, &PackageCode::HitLotArea, kCartCollider>;

}  // namespace tide
