#pragma once

#include "engine/scene/object.h"

namespace tide {

// The template of a stage's map: its facilities, markers, walls and scenery, from its file.
void BuildStageMap(Object& map, int stage);

}  // namespace tide
