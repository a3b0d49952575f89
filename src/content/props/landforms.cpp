/*
 * Builds the rocks, ice, volcanoes and small shore pieces of a stage as low-sided meshes.
 * Landforms returns table rows that pair a model function with a default colour and a ground
 * radius; nothing is built until that function is called with a MeshBuilder. Larger shapes reuse
 * smaller ones: Rock and Iceberg call Crag, SeaRock adds foam to Rock, and Vent and Volcano share
 * Crater. Settings such as Glow or Drift act on the parts added after them, and a Pop ends those
 * made since its Push, so the order of calls matters.
 */
#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"

namespace tide {
namespace {

using P = Palette;

constexpr Color kLava = Rgb(0xFF6A1F);

// The turn is derived from the position, so that neighbouring crags do not show the same facets:
// Rock's second one, at x 0.95, turns by 38 degrees, and one at x 0 not at all.
void Crag(MeshBuilder& b, const Vec3& size, Color color, Color top, const Vec3& at) {
  b.Lathe({{1, 0}, {0.95f, 0.45f}, {0.55f, 0.9f}, {0, 1}}, color,
          {.at = at,
           .turn = {0, 40 * at.x, 0},
           .scale = size,
           .sides = 6,
           .faceted = true,
           .top = top});
}

void Rock(MeshBuilder& b, Color color) {
  Crag(b, {1, 1.1f, 0.85f}, color.Shaded(0.9f), color.Shaded(1.15f), Vec3(0));
  Crag(b, Vec3(0.5f), color.Shaded(0.85f), color.Shaded(1.1f), {0.95f, 0, -0.4f});
}

void SeaRock(MeshBuilder& b, Color color) {
  Rock(b, color);
  Ripple(b, {1.7f, 1.3f});
}

void Iceberg(MeshBuilder& b, Color color) {
  b.Drift(kUp * 0.06f);
  // The foot lies 0.1 below the origin, deeper than the drift of 0.06, so that bobbing does not
  // lift it clear of the water.
  b.Lathe({{2, -0.1f}, {1.6f, 1.4f}, {0.8f, 2.3f}, {0, 3.8f}}, color,
          {.sides = 5, .faceted = true, .top = kWhite});
  Crag(b, {1.3f, 1.7f, 1.2f}, color, kWhite, {1.4f, -0.1f, -0.7f});
  Ripple(b, {2.9f, 2.4f});
}

void Floe(MeshBuilder& b, Color color) {
  b.Drift({0.15f, 0.03f, 0}).Shadows(Shadow::kNone);
  b.Lathe({{1.2f, -0.1f}, {1.2f, 0.3f, kWhite}, {0, 0.3f}}, color,
          {.scale = {1.25f, 1, 0.9f}, .sides = 5, .faceted = true});
}

void Crystal(MeshBuilder& b, Color color) {
  b.Around(4, [&](int i) {
    // The first crystal stands upright at scale 1.3; the others lean outwards by 32 degrees at
    // scales 0.7, 0.8 and 0.9.
    b.Lathe({{0.22f, 0}, {0.34f, 1}, {0, 1.45f}}, color,
            {.turn = {i ? 32 : 0, 0, 0},
             .scale = Vec3(i ? 0.6f + 0.1f * i : 1.3f),
             .sides = 5,
             .faceted = true,
             .top = Lerp(color, kWhite, 0.65f)});
  });
}

// One unit across its foot in each direction, with lava in its crater.
void Crater(MeshBuilder& b, Color color, int sides) {
  b.Lathe({{1, 0}, {0.62f, 0.3f}, {0.32f, 0.8f}, {0.26f, 0.8f}, {0.2f, 0.72f}}, color,
          {.sides = sides, .faceted = true, .top = color.Shaded(0.7f)});
  // At height 0.77 the inner wall is about 0.24 from the axis, so a disc of 0.26 runs into the
  // rock and leaves no gap around the lava.
  b.Push().Glow().Disc(0.26f, P::kSun, {.at = kUp * 0.77f, .sides = sides}).Pop();
}

void Vent(MeshBuilder& b, Color color) {
  Crater(b, color, 7);
  Smoke(b, kUp * 0.9f, 0.6f, Rgb(0xE8DDE6));
}

void Volcano(MeshBuilder& b, Color color) {
  b.Push({.scale = Vec3(7)});
  Crater(b, color, 12);
  b.Glow().Shadows(Shadow::kNone).Around(6, [&](int i) {
    // Even streams run to the knee and on to the ground. Odd ones stop 0.55 of the way to the
    // knee, at height 0.54. The points lie slightly outside the cone, or the rock would cover
    // them.
    const float reach = i % 2 ? 0.55f : 1;
    const Vec3 lip{0, 0.815f, 0.32f};
    const Vec3 knee = Lerp(lip, Vec3(0, 0.32f, 0.63f), reach);
    const Vec3 side = kRight * 0.055f;
    b.Blade({lip - side, lip + side, knee + side * 0.6f, knee - side * 0.6f}, kLava);
    if (reach == 1) b.Blade({knee - side * 0.6f, knee + side * 0.6f, {0, 0.02f, 1.02f}}, kLava);
  });
  b.Pop();
  // The Pop has ended the scale of 7, so these are full sizes: the lava lies at 7 * 0.77 = 5.39,
  // and the flame starts just under it.
  Flame(b, kUp * 5.3f, 1.8f);
  Smoke(b, {0.5f, 7, 1}, 2, Rgb(0x8C7F93));
}

void Starfish(MeshBuilder& b, Color color) {
  b.Shadows(Shadow::kNone).Prism(StarOutline(5, 0.55f, 0.24f), 0.14f, color);
}

void Shell(MeshBuilder& b, Color color) {
  for (int rib = -2; rib <= 2; ++rib) {
    // Ribs overlap, so each lies 0.002 above the last to keep their faces out of one plane. The
    // test for odd ribs also holds below zero, since -1 % 2 is -1 and so true.
    b.Polygon({{0, -0.3f}, {0.15f, 0.35f}, {0, 0.43f}, {-0.15f, 0.35f}},
              color.Shaded(rib % 2 ? 0.88f : 1),
              {.at = kUp * (0.08f + 0.002f * rib), .turn = kUp * (26.0f * rib)});
  }
}

}  // namespace

std::vector<PropKind> Landforms() {
  constexpr Color kStone = Rgb(0xA3ABBF);
  constexpr Color kIce = Rgb(0x86D2F7);
  constexpr Color kBasalt = Rgb(0x6A5670);
  // A radius should follow its model's size: the iceberg's 2.7 is its side crag's offset of 1.4
  // plus that crag's width of 1.3. Rows without kSpins keep the default of false.
  return {{"rock", Rock, kStone, 1.1f, kSpins},
          {"sea_rock", SeaRock, kStone, 1.6f, kSpins},
          {"iceberg", Iceberg, kIce, 2.7f, kSpins},
          {"floe", Floe, kIce, 1.4f, kSpins},
          {"crystal", Crystal, kIce, 0.7f, kSpins},
          {"vent", Vent, kBasalt, 1},
          {"volcano", Volcano, kBasalt, 7},
          {"starfish", Starfish, P::kCoral, 0.55f, kSpins},
          {"shell", Shell, Rgb(0xFFD6DE), 0.5f, kSpins}};
}

}  // namespace tide
