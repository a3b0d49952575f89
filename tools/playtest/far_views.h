#pragma once

#include <vector>

#include "driver/game_driver.h"
#include "driver/walked_floor.h"

namespace tide {

class MyselfCode;

// The ground under all that the shopkeeper shows, as he stands now, from his middle: his figure,
// his cart and its load.
Rect DrawnPlan(const MyselfCode& myself);

// Where the shots stand the shopkeeper to show the far edges of a stage: for each corner of the
// walls, the nearest place that his walk reaches with all that he shows in the clear, so that no
// view has him inside a wall or a solid prop.
class FarViews {
 public:
  // From the game in play, with him turned as the shots will find him. It walks him about, so
  // start again before playing on.
  explicit FarViews(GameDriver& game);

  const std::vector<Vec3>& Corners() const { return corners_; }
  // Throws unless all that he shows, where he stands now, is clear of what is solid.
  void ExpectClear(const MyselfCode& myself) const;

 private:
  WalkedFloor floor_;
  std::vector<Vec3> corners_;
};

}  // namespace tide
