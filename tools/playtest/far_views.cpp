/*
 * Finds, for each corner of a stage's walls, the place nearest to it where the shopkeeper and his
 * cart have room. The constructor measures the ground under him, keeps the walked places where
 * that plan and a margin fit, and stores the closest one per corner. ExpectClear measures again,
 * without the margin, where he stands at the time of the call.
 */
#include "playtest/far_views.h"

#include <fmt/core.h>

#include "content/stages/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// The steer that lets the hints go takes him about 0.3 on from where he was put.
constexpr float kHintsStroll = 0.5f;

GameCode& Play(GameDriver& game) { return game.Get<GameCode>("GameCode"); }

}  // namespace

Rect DrawnPlan(const MyselfCode& myself) {
  const Vec3 middle = myself.Owner().Position();
  // Starts inside out, so that the first corner taken sets both ends. If no part is drawn, it is
  // returned that way.
  Rect plan{Vec2(1e9f), Vec2(-1e9f)};
  myself.Owner().Child("angle/body").ForEachInTree([&](Object& part) {
    const auto* renderer = part.Find<MeshRenderer>();
    if (!renderer || !renderer->mesh || !part.ActiveInTree()) return;
    const Bounds& box = renderer->mesh->GetBounds();
    for (const float x : {box.min.x, box.max.x}) {
      for (const float z : {box.min.z, box.max.z}) {
        // All four corners go through the part's own turn, since a turned box can reach its
        // furthest point at any of them.
        const Vec3 at = part.ToWorld({x, 0, z}) - middle;
        plan = {glm::min(plan.min, Vec2(at.x, at.z)), glm::max(plan.max, Vec2(at.x, at.z))};
      }
    }
  });
  return plan;
}

FarViews::FarViews(GameDriver& game)
    : floor_(*Play(game).myselfCode,
             Play(game).objectMap->Child("MyselfStartPosition").Position()) {
  const Rect plan = DrawnPlan(*Play(game).myselfCode);
  // A plan from -1 to 1 needs clear ground from -1.5 to 1.5.
  const Rect room{plan.min - kHintsStroll, plan.max + kHintsStroll};
  std::vector<Vec3> clear;
  std::ranges::copy_if(floor_.Reached(), std::back_inserter(clear),
                       [&](const Vec3& place) { return floor_.Clear(place, room); });
  // The search below reads the element it finds, and an empty list has none.
  if (clear.empty()) throw std::runtime_error("the shopkeeper's walk has no room for his cart");
  const toml::table document = LoadStageFile(Play(game).map_index);
  const Rect shop = Terrain(StageTable(document)).Shop();
  for (const Vec2& corner :
       {shop.min, Vec2(shop.max.x, shop.min.y), Vec2(shop.min.x, shop.max.y), shop.max}) {
    const auto distance = [&](const Vec3& place) { return glm::distance(OnPlan(place), corner); };
    corners_.push_back(*std::ranges::min_element(clear, {}, distance));
  }
}

void FarViews::ExpectClear(const MyselfCode& myself) const {
  const Vec3 place = myself.Owner().Position();
  if (floor_.Clear(place, DrawnPlan(myself))) return;
  throw std::runtime_error(
      fmt::format("at ({:.1f}, {:.1f}) the shopkeeper or his cart stands in a wall or a solid prop",
                  place.x, place.z));
}

}  // namespace tide
