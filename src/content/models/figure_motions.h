#pragma once

#include "engine/scene/object.h"

namespace tide {

// What the hands do while a figure carries nothing.
enum class Hands { kFree, kOnCart };

// Gives `model` the Animator of a figure. It moves these joints under every child of `model`:
// "hips", with "leg_l", "leg_r" and "body", and that with "head", "arm_l" and "arm_r".
void AddFigureMotions(Object& model, Hands hands);

}  // namespace tide
