#pragma once

#include "game/shop_floor/facilities/levelled_facility.h"

namespace tide {

// The fishing ground. Opening it brings the fish, and its level says how many workers catch them.
// Arrows: the unlock pad, the level-up pad.
class SiteCode : public LevelledFacility {
 public:
  // Both are shown while the site is locked.
  Object* objectSiteCollider = nullptr;
  Object* objectSiteUnder = nullptr;

  SiteCode();

  void Setup(int _status, int _open_money, int _level_money, int _level);
  Terms UnlockTerms() const override;
  int LevelPrice() const override;

  std::vector<int> GuideHints() const override { return {35, 115}; }

 private:
  void OnOpened() override;
  void UpdateOpen() override { PayLevelPad(); }
  void OnLevelUp() override;
  int LevelCount() const override;
  bool LevelGate() const override;
  bool NextLevelHires() const override { return true; }
  void Redraw() override;
};

}  // namespace tide
