#pragma once

#include "content/stages/terrain.h"
#include "engine/scene/object.h"

namespace tide {

// Shows each wall that has a `look`. That of the forecourt leaves a gap where the path crosses it.
void AddWallLooks(Object& stage, const StageTable& file, const Terrain& terrain);
// How thick the wall stands where it is drawn, so that what stops people is what they see.
float WallThickness(const StageTable& wall);

}  // namespace tide
