#pragma once

#include "game/shop_floor/facilities/unlockable_facility.h"

namespace tide {

// A table: once every chair is taken its guests eat their goods, pay for the meal and leave dirt,
// which has to be carried off before anyone else sits down. Arrows: the unlock pad, the dirt.
class TableCode : public UnlockableFacility {
 public:
  static constexpr int STATUS_EAT = 4000;
  static constexpr int STATUS_DIRTY = 5000;
  static constexpr float EAT_FIRST_TIMER = 2;
  static constexpr float EAT_TIMER = 1;
  static constexpr int STOCK_MAX = 16;
  static constexpr int DUST_MAX = 16;

  // Both may be null: a decoration shown with the table, and a marking shown while it is locked.
  Object* objectTableOneShow = nullptr;
  Object* objectTableUnder = nullptr;
  std::array<ParticleSystem*, 2> effectFireFieldRed{};
  int table_index = 0;
  int chair_max = 0;

  TableCode();

  void Setup(int _table_index, int _status, int _open_money, int _output_money, int _stock,
             int _dust);
  // The table's row of the balance; 0 when it has none.
  int GetDataIndex(int _map_index, int _table_index) const;
  int Row() const { return row_; }
  Terms UnlockTerms() const override;
  void HitDustArea(bool _flag) { in_dust_area.Hit(_flag); }

  std::vector<int> GuideHints() const override {
    return {table_index == 0 ? 20 : table_index == 1 ? 110 : kNoHint, 80};
  }

 private:
  void OnFirstFrame() override;
  void OnRuleMet() override;
  void OnShortOfMoney() override;
  void OnOpened() override;
  void OnPaidStep() override;
  void UpdateOpen() override;
  void SeatGuests();
  void Eat();
  void GetCleaned();
  void SettleInterruptedMeal();
  void SaveGoods();
  int DrawMealPrice();
  void SetChairsUntidy(bool untidy);
  bool UnlockArrowAllowed() const;
  void Redraw() override;

  int row_ = 0;
  std::vector<Object*> objectChair;
  bool chair_status = false;  // the chairs stand untidy
  float eat_timer = 0;
  Area in_dust_area;
};

using TableDustTriggerCode = TriggerCode<TableCode, &TableCode::HitDustArea, kCartCollider>;

}  // namespace tide
