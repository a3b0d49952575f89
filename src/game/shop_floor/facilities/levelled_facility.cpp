/*
 * Runs the level pad of an open facility: PayLevelPad feeds it while it is stood on, and a
 * completed payment raises the level, clears the paid sum and lets the subclass react in
 * OnLevelUp.
 */
#include "game/shop_floor/facilities/levelled_facility.h"

namespace tide {

void LevelledFacility::PayLevelPad() {
  if (objectLevelUp.in_area && CanLevelUp()) {
    PayInto(objectLevelUp, LevelPrice(), [this] { LevelUp(); });
  }
}

void LevelledFacility::LevelUp() {
  level += 1;
  objectLevelUp.paid = 0;
  // The next level is paid only after stepping off and on again.
  objectLevelUp.in_area.Hit(false);
  OnLevelUp();
}

void LevelledFacility::Redraw() {
  UnlockableFacility::Redraw();
  // With a LevelCount of 5 the pad still shows at level 3 and is gone at level 4, the last.
  if (!CanLevelUp()) return objectLevelUp.Hide();
  objectLevelUp.Show(LevelPrice());
  Object& pad = *objectLevelUp.object;
  pad.Child("ico_Money").SetActive(true);
  pad.Child("ico_Play").SetActive(false);
  pad.Child("ico_AddStuff").SetActive(NextLevelHires());
  pad.Child("ico_WorkSpdUp").SetActive(!NextLevelHires());
}

}  // namespace tide
