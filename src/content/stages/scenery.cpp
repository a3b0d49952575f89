/*
 * Dresses a stage from its file, in the order light, walls, props, grounds, weather. One Terrain
 * is read up front and lent to each later step, so all agree on where the grounds lie.
 */
#include "content/stages/scenery.h"

#include "content/models/modelling.h"
#include "content/stages/ground_painter.h"
#include "content/stages/prop_placer.h"
#include "content/stages/wall_looks.h"
#include "content/stages/weather.h"
#include "engine/render/light.h"

namespace tide {
namespace {

Lighting ReadLighting(const StageTable& scenery) {
  Lighting sun;
  // "shadow" is where the tip of a shadow falls for something one unit tall: [0, 0] means light
  // from straight above, and [1, 0] a slope of 45 degrees.
  if (scenery.Has("shadow")) sun.direction = Normalized(scenery.Point("shadow") - kUp);
  sun.light = scenery.Paint("light", sun.light);
  sun.shade = scenery.Paint("shade", sun.shade);
  return sun;
}

}  // namespace

void BuildScenery(Object& stage, const StageTable& file) {
  const StageTable scenery = file.Table("scenery");
  const Terrain terrain(file);
  stage.Add<Light>(ReadLighting(scenery));

  AddWallLooks(stage, file, terrain);
  PropPlacer placer(stage.AddChild("Props"), terrain);
  // The order in the file matters, as props already put down block scattered ones.
  for (const StageTable& entry : scenery.Tables("props")) placer.Place(entry);
  // From the top down, so that what is covered fails the depth test and is never painted.
  for (int index = std::ssize(terrain.Grounds()) - 1; index >= 0; --index) {
    AddPart(stage, "Ground", GroundPainter(terrain, index).Paint());
  }
  AddWeather(stage, scenery, terrain);
}

}  // namespace tide
