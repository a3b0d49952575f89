/*
 * Fills the game's item templates, functions that turn an empty object into money, fish, goods,
 * dirt, a lot or a flyer. A flyer is assembled from the other templates, which it looks up when it
 * is made.
 */
#include "content/shop_floor/item_prefabs.h"

#include "content/models/fish.h"
#include "content/models/items.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/air_code.h"

namespace tide {
namespace {

// The mesh is modelled when the first such item is made.
Template ItemOf(const std::string& name, MeshPtr (*mesh)(int), int kind) {
  // The mesh function is only stored here and runs with its kind when the template is used.
  return [name = name + std::to_string(kind), mesh, kind](Object& root) {
    root.SetName(name);
    root.Add<MeshRenderer>(mesh(kind));
  };
}

void BuildMoney(Object& root) {
  root.SetName("prefabMoney");
  root.Add<MeshRenderer>(MoneyMesh());
}

// It can look like any item of one kind of fish.
Template FlyerOf(const GameCode& game, int kind) {
  return [&game, kind](Object& root) {
    root.SetName("prefabAir");
    // The order fixes the child indices: fish 0, goods 1, dirt 2, lot 3, money 4. `game` is held
    // by reference and must outlive the template.
    for (const Template* look :
         {&game.prefabBush[kind], &game.prefabStock[kind], &game.prefabDust[kind],
          &game.prefabLot[kind], &game.prefabMoney}) {
      (*look)(root.AddChild(""));
    }
    // Both clips last exactly one flight, so their final scale is reached on arrival.
    constexpr float kFlight = AirCode::AIR_SPEED;
    root.Add<ClipPlayer>()
        .Add("anim_air_money_zoom_out",
             Clip::Once(kFlight).Scale("", {{0, 1}, {kFlight / 2, 1.3f}, {kFlight, 0.4f}}))
        .Add("anim_air_box_in_stock",
             Clip::Once(kFlight).Scale("", {{0, 1}, {kFlight / 2, 1.25f}, {kFlight, 1}}));
  };
}

}  // namespace

void SetItemTemplates(GameCode& game) {
  game.prefabMoney = BuildMoney;
  for (int kind = 0; kind < kFishKinds; ++kind) {
    game.prefabBush[kind] = ItemOf("prefabBush", CaughtFishMesh, kind);
    game.prefabStock[kind] = ItemOf("prefabStock", GoodsMesh, kind);
    game.prefabDust[kind] = ItemOf("prefabDust", DirtMesh, kind);
    game.prefabLot[kind] = ItemOf("prefabLot", LotMesh, kind);
    // airCode must already be set here.
    game.airCode->prefabAir[kind] = FlyerOf(game, kind);
  }
}

}  // namespace tide
