#pragma once

#include <vector>

#include "content/stages/outline.h"
#include "content/stages/stage_file.h"

namespace tide {

// The walls make two rings, the shop and its forecourt; what they close in is all the ground that
// the shopkeeper can come to.
class Enclosure {
 public:
  explicit Enclosure(const StageTable& file);

  bool Contains(const Vec2& point) const;
  // About all the walls.
  const Rect& Bounds() const { return bounds_; }

 private:
  struct Wall {
    std::vector<Vec2> line;
    bool shopkeeper_only;
  };

  std::vector<Wall> walls_;
  Rect bounds_;
};

}  // namespace tide
