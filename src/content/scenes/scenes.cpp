/*
 * Ties each scene's name to its builder, which runs when that scene is loaded, not here.
 */
#include "content/scenes/scenes.h"

#include "engine/scene/world.h"

namespace tide {

void RegisterScenes(World& world) {
  world.RegisterScene(kFirstScene, BuildLauncherScene);
  world.RegisterScene("main", BuildMainScene);
  world.RegisterScene("resource", BuildResourceScene);
  world.RegisterScene("game", BuildGameScene);
  world.RegisterScene("stage", BuildStageScene);
}

}  // namespace tide
