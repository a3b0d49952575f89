/*
 * Assembles the scene in which a stage is played, around one GameCode that the other parts are
 * tied to. The touch stick comes first because the shopkeeper needs it, and the shopkeeper comes
 * before whatever hangs on its object. Maps, items and agents are handed over as templates, and
 * the play interface is built last, from the game with its links in place.
 */
#include "content/models/effects.h"
#include "content/play_ui/play_interface.h"
#include "content/scenes/scenes.h"
#include "content/shop_floor/agent_prefabs.h"
#include "content/shop_floor/camera_rig.h"
#include "content/shop_floor/item_prefabs.h"
#include "content/shop_floor/shopkeeper.h"
#include "content/stages/stage_map.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/air_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {

void BuildGameScene(World& world) {
  auto& game = world.CreateObject("GameCode").Add<GameCode>();
  game.swipeAngleCode = &AddTouchStick(world);
  game.myselfCode = &AddShopkeeper(world, *game.swipeAngleCode);
  game.myselfCode->objectMainCamera = &CameraRig::AddTo(game);
  Object& myself = game.myselfCode->Owner();
  game.airCode = &world.CreateObject("AirCode").Add<AirCode>();
  // Looks up a child by name, so AddShopkeeper must have run by now.
  game.airCode->objectMyselfInner = &myself.Child(kMyselfInner);

  // The opening show's fountains stand to either side of the shopkeeper.
  game.prefabUpEffect = {&myself.AddChild("UpEffect0", {-3.2f, 0, 1}),
                         &myself.AddChild("UpEffect1", {3.2f, 0, 1})};
  for (Object* effect : game.prefabUpEffect) AddRainbowFountain(*effect);

  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    // Stage is captured by value, since the function outlives the loop and each slot must keep its
    // own number.
    game.prefabMap[stage] = [stage](Object& map) { BuildStageMap(map, stage); };
  }
  SetItemTemplates(game);
  SetAgentTemplates(game);
  BuildPlayInterface(game);
}

}  // namespace tide
