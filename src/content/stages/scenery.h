#pragma once

#include "content/stages/stage_file.h"
#include "engine/scene/object.h"

namespace tide {

// Gives `stage` all that its file says about looks: light, ground, water, the looks of the walls,
// props and background life. Props that stand in the way get their colliders here.
void BuildScenery(Object& stage, const StageTable& file);

}  // namespace tide
