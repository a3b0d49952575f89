/*
 * Joins the families of props into one table and holds the small parts that their models share.
 * PropKinds gathers the rows on its first call and hands out the same list from then on. The
 * shared parts add to the caller's builder, and those that change its settings wrap them in Push
 * and Pop, so the caller's own settings are intact afterwards.
 */
#include "content/props/props.h"

#include "content/models/modelling.h"
#include "content/palette.h"

namespace tide {

// The static list is filled once, even if threads race for the first call, and the reference stays
// valid for the whole run. Rows keep the order of the families below, then that within each
// family. A new family must be added to this list to be found.
const std::vector<PropKind>& PropKinds() {
  static const std::vector<PropKind> kinds = [] {
    std::vector<PropKind> all;
    for (const auto family : {Plants, Landforms, Furnishings, Buildings, Boats, Creatures}) {
      std::ranges::copy(family(), std::back_inserter(all));
    }
    return all;
  }();
  return kinds;
}

void Block(MeshBuilder& b, const Vec3& size, Color color, const Vec3& at) {
  // Box centres on its position, hence the lift by half the height: a block 2 tall at height 0 is
  // centred at 1.
  b.Box(size, color, {.at = at + kUp * (size.y / 2)});
}

void Panel(MeshBuilder& b, const Vec2& size, Color color, const Vec3& at) {
  b.Quad(size, color, {.at = at, .turn = kToFront});
}

void PaperLantern(MeshBuilder& b, Color color, const Vec3& at, float radius) {
  b.Push({.at = at, .scale = Vec3(radius)}).Glow().Shadows(Shadow::kNone);
  b.Ball({1, 0.9f, 1}, kLamplight, {.sides = 8, .top = color});
  // The cap starts at 0.75, where the ball is still 0.55 wide, so its 0.45 rim is sunk into the
  // paper.
  b.Lathe({{0.45f, 0.75f}, {0.45f, 1}, {0, 1}}, Palette::kInk, {.sides = 5}).Pop();
}

void LightPool(MeshBuilder& b, float radius, Color color) {
  // A cone too flat to see, since colours blend by height.
  b.Push().Glow().Lathe({{radius, 0}, {0, 0.004f}}, color.WithAlpha(0),
                        {.at = kOnGround, .sides = 12, .top = color.WithAlpha(0.5f)});
  b.Pop();
}

void Ripple(MeshBuilder& b, const Vec2& radii) {
  // Points move outwards in proportion to their distance, so the ring swells as a whole instead of
  // sliding: a point 2 from the origin moves by 0.1.
  b.Push().Waves([](const Vec3& position) { return Wave{Flat(position) * 0.05f, 0}; });
  b.Ring(0.7f, 1, Rgb(0xE6FBFF), {.at = kOnGround, .scale = {radii.x, 1, radii.y}, .sides = 14});
  b.Pop();
}

void Flame(MeshBuilder& b, const Vec3& at, float size) {
  b.Push({.at = at, .scale = Vec3(size)}).Glow().Shadows(Shadow::kNone).Sway(0.3f, 1.4f);
  b.Lathe({{0.2f, 0}, {0.45f, 0.35f}, {0.3f, 0.8f}, {0, 1.4f}}, Rgb(0xFFE14D),
          {.sides = 6, .top = Rgb(0xFF4D1F)});
  b.Pop();
}

void Smoke(MeshBuilder& b, const Vec3& at, float size, Color color) {
  b.Push({.at = at, .scale = Vec3(size)}).Shadows(Shadow::kNone);
  for (int i = 0; i < 3; ++i) {
    b.Drift({0.15f, 0.2f, 0}, -1.4f * i);
    // Offsets of 0, 0.2 and 0.8 bend the plume ever further to the side. The puffs grow from 0.4
    // to 0.7, enough for neighbours to overlap.
    b.Ball(0.4f + 0.15f * i, color, {.at = {0.2f * i * i, 0.4f + 0.85f * i, 0}, .sides = 8});
  }
  b.Pop();
}

}  // namespace tide
