#pragma once

#include "game/shop_floor/facilities/unlockable_facility.h"

namespace tide {

// An office: standing at its desk opens an upgrade window, that of the staff for office 0 and that
// of the shopkeeper for office 1. Its one arrow marks the unlock pad.
class OfficeCode : public UnlockableFacility {
 public:
  Object* objectOfficeOneShow = nullptr;  // decoration, shown with the body
  Object* objectOfficeUnder = nullptr;    // ground marking, shown until then
  Object* objectOfficer = nullptr;
  int office_index = 0;
  bool in_upgrade_area = false;

  OfficeCode();

  void Setup(int _office_index, int _status, int _open_money);
  // The office's row of the balance; 0 when it has none.
  int GetDataIndex(int _map_index, int _office_index) const;
  Terms UnlockTerms() const override;
  void HitUpgradeArea(bool _flag);
  void OpenUpgrade(int _index);
  // Closes both upgrade windows.
  void CloseUpgrade();

  std::vector<int> GuideHints() const override { return {office_index == 0 ? 120 : 130}; }

 private:
  void OnOpened() override;
  void Redraw() override;

  int row_ = 0;
};

using OfficeUpgradeTriggerCode = TriggerCode<OfficeCode, &OfficeCode::HitUpgradeArea, kMyselfInner>;

}  // namespace tide
