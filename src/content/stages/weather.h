#pragma once

#include "content/stages/terrain.h"
#include "engine/scene/object.h"

namespace tide {

// Fills the air over the shop with what the `weather` of `scenery` names, if anything.
void AddWeather(Object& stage, const StageTable& scenery, const Terrain& terrain);

}  // namespace tide
