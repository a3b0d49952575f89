#pragma once

#include <algorithm>

#include "game/shop_floor/facilities/unlockable_facility.h"

namespace tide {

// A facility whose level can be raised on a second pad once it is open.
class LevelledFacility : public UnlockableFacility {
 public:
  // Also has the children "ico_Money", "ico_Play", "ico_AddStuff" and "ico_WorkSpdUp".
  PayPad objectLevelUp{.clip_in = "anim_levelup_in", .clip_out = "anim_levelup_out"};
  SavedInt level;

  bool CanLevelUp() const { return IsOpen() && LevelGate() && level < LevelCount() - 1; }
  // The level that the balance's lists are read at: the saved one, or the top of a balance with
  // fewer levels. The saved level itself stays, for a balance that has them again.
  int TableLevel() const { return std::clamp<int>(level, 0, LevelCount() - 1); }
  virtual int LevelPrice() const = 0;
  void HitLevelArea(bool _flag) { objectLevelUp.Hit(_flag); }
  std::vector<const PayPad*> Pads() const override { return {&objectDeplay, &objectLevelUp}; }

 protected:
  using UnlockableFacility::UnlockableFacility;

  virtual int LevelCount() const = 0;
  // Whether the stage has come far enough for this facility's levels.
  virtual bool LevelGate() const { return true; }
  // Whether the next level brings a hand, rather than speed.
  virtual bool NextLevelHires() const = 0;
  virtual void OnLevelUp() {}
  void Redraw() override;

  void PayLevelPad();

 private:
  void LevelUp();
};

using LevelTriggerCode =
    TriggerCode<LevelledFacility, &LevelledFacility::HitLevelArea, kMyselfInner>;

}  // namespace tide
