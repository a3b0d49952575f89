#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

// The ground of a stage that the shopkeeper can come to. The stage's map carries one, since only
// it knows where its walls stand.
class StageGround : public Component {
 public:
  virtual bool Reaches(const Vec3& point) const = 0;
};

}  // namespace tide
