#pragma once

#include "engine/render/mesh.h"

namespace tide {

// What of a model stands in the way of someone walking by: the floor plan of its corners between
// the ankles and the head of a person, in its own space, when it is shown at `scale`. Empty when
// all of it lies flat on the ground or hangs overhead.
Rect StandingFootprint(const Mesh& mesh, float scale = 1);

}  // namespace tide
