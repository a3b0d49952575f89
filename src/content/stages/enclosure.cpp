#include "content/stages/enclosure.h"

namespace tide {

Enclosure::Enclosure(const StageTable& file) {
  std::vector<Vec2> corners;
  for (const StageTable& wall : file.Tables("wall")) {
    walls_.push_back({OnPlan(wall.Points("points", 2)), wall.Flag("shopkeeper_only")});
    corners.insert(corners.end(), walls_.back().line.begin(), walls_.back().line.end());
  }
  if (corners.empty()) file.Fail("wall", "is missing");
  bounds_ = BoundsOf(corners);
}

// Each ring is open at the gate, but a ray along x never goes through that.
bool Enclosure::Contains(const Vec2& point) const {
  if (!bounds_.Contains(point)) return false;
  bool inside[2] = {};
  for (const Wall& wall : walls_) {
    for (std::size_t i = 1; i < wall.line.size(); ++i) {
      inside[wall.shopkeeper_only] ^= PassesRightOf(point, wall.line[i - 1], wall.line[i]);
    }
  }
  return inside[0] || inside[1];
}

}  // namespace tide
