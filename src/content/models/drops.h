#pragma once

#include "engine/scene/object.h"

namespace tide {

enum class DropLook { kSpeed, kCapacity, kMoney, kWorker, kStaff, kRichMan, kX2, kToken };

// A prize that bobs and sparkles over a glowing ring of radius 1.3, facing the camera when `drop`
// is not turned. It is under 3.2 tall and animates by itself.
void BuildDropLook(Object& drop, DropLook look);

}  // namespace tide
