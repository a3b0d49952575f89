#pragma once

#include "content/stages/stage_file.h"
#include "engine/scene/object.h"

namespace tide {

// The template of a stage's map: its facilities, markers, walls and scenery, from its file.
void BuildStageMap(Object& map, int stage);
// The same from a file that has been read.
void BuildStageMap(Object& map, int stage, const toml::table& document);

}  // namespace tide
