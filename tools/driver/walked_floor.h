#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace tide {

class MyselfCode;

// Where the shopkeeper can walk from a place: the floor flooded on a grid, each step taken by his
// own capsule. It warps him about and leaves him wherever the last step ended.
class WalkedFloor {
 public:
  // Fine enough to find any strip of floor that he fits through.
  static constexpr float kStep = 0.25f;

  WalkedFloor(MyselfCode& myself, const Vec3& from);

  // The places of the grid that he got to.
  const std::vector<Vec3>& Reached() const { return reached_; }
  // Where each step ended. Where a wall or a building stops a step, the place where it ends
  // counts too, as the nearest that he can come.
  const std::vector<Vec3>& Ends() const { return ends_; }
  // Whether `plan`, put down at `point`, covers only ground that he walks over, where nothing
  // solid stands.
  bool Clear(const Vec3& point, const Rect& plan) const;

 private:
  using Cell = std::pair<int, int>;

  Vec3 Place(const Cell& cell) const;

  Vec3 origin_;
  std::set<Cell> cells_;
  std::vector<Vec3> reached_;
  std::vector<Vec3> ends_;
};

}  // namespace tide
