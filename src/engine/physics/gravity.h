#pragma once

#include "engine/core/math.h"

namespace tide {

// What pulls on rigid bodies, in units a second squared.
inline const Vec3 kGravity{0, -9.81f, 0};

}  // namespace tide
