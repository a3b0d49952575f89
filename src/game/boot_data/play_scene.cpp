/*
 * Looks up the PlayScene under the name GameCode in the given world.
 */
#include "game/boot_data/play_scene.h"

#include "engine/scene/world.h"

namespace tide {

PlayScene* PlayScene::Find(const World& world) { return world.Find<PlayScene>("GameCode"); }

}  // namespace tide
