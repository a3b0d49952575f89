#include "content/stages/scenery.h"

#include "content/palette.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace tide {

void BuildScenery(Object& stage, const StageTable& /*file*/) {
  stage.Add<MeshRenderer>(MeshBuilder().Quad({200, 200}, Palette::kSand).Build());
}

}  // namespace tide
