/*
 * Models the plants of a stage, from palms to coral, and lists them for the shared prop table.
 * Most are assembled from a few repeated pieces: Clump for foliage, Frond for arching leaves, and
 * Around to set copies about the upright axis, with the index varying size, tilt and shade. Parts
 * added before a call to Sway stay still, while those after it move, which is why several trunks
 * come first. Plants only returns the rows; a caller runs a row's function with a builder and a
 * colour.
 */
#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"

namespace tide {
namespace {

using P = Palette;

constexpr Color kBark = Rgb(0x9A6740);

// An arching leaf along +z, folded along its rib.
void Frond(MeshBuilder& b, float length, Color color) {
  // The rib, foot and tip all have x 0, so the mirrored halves meet there without a gap. The rib
  // is the highest point and the tip hangs below the foot: at length 2 they are at heights 0.52
  // and -0.12.
  const Vec3 rib{0, 0.26f * length, 0.48f * length};
  b.Mirrored([&] {
    b.Blade({rib, Vec3(0), Vec3(0.17f, 0.13f, 0.34f) * length, Vec3(0.17f, 0.09f, 0.7f) * length,
             Vec3(0, -0.06f, 1) * length},
            color);
  });
}

// A clump of foliage, lighter towards the sky.
void Clump(MeshBuilder& b, const Vec3& radii, Color color, const Vec3& at, int sides = 10) {
  b.Ball(radii, color.Shaded(0.88f),
         {.at = at, .sides = sides, .top = Lerp(color, P::kSand, 0.2f)});
}

void Palm(MeshBuilder& b, Color color) {
  b.Sway(0.16f, 4.5f);
  Vec3 joint(0);
  // Each segment leans 5 degrees more than the one below, and the joint follows that lean. The
  // step of 1.08 is shorter than the segment's 1.15, so the ends overlap and hide the bend. The
  // crown ends up about 4.26 high and 0.56 to the side.
  for (int i = 0; i < 4; ++i) {
    const Vec3 lean{0, 0, -5.0f * i};
    b.Lathe({{0.25f - 0.015f * i, 0}, {0.35f - 0.02f * i, 1.15f}},
            kBark.Shaded(i % 2 ? 1.2f : 1.05f), {.at = joint, .turn = lean, .sides = 7});
    joint += FromEuler(lean) * kUp * 1.08f;
  }
  b.Push({.at = joint}).Around(8, [&](int i) {
    // Odd fronds are longer and droop by 12 degrees; even ones are shorter and rise by 10, which
    // gives the crown two layers.
    b.Push({.turn = {i % 2 ? 12 : -10, 0, 0}});
    Frond(b, i % 2 ? 2.6f : 2.2f, color.Shaded(i % 2 ? 0.95f : 1.15f));
    b.Pop();
  });
  b.Shadows(Shadow::kNone);
  // The crown's Push is still open here, so the positions are relative to the top of the trunk.
  // The last Pop closes it and brings shadows back.
  b.Around(3, [&](int) { b.Ball(0.26f, P::kBrown, {.at = {0, -0.25f, 0.38f}, .sides = 6}); }).Pop();
}

void Tree(MeshBuilder& b, Color color) {
  b.Lathe({{0.5f, 0}, {0.3f, 0.5f}, {0.25f, 2.4f}}, kBark, {.sides = 7}).Sway(0.1f, 4);
  // The foliage reaches down to 2.05, so it swallows the end of the trunk at 2.4.
  Clump(b, {1.6f, 1.45f, 1.6f}, color, {0, 3.5f, 0}, 12);
  b.Around(3, [&](int i) {
    Clump(b, Vec3(1.05f), color.Shaded(0.94f + 0.05f * i), {0, 2.55f + 0.15f * i, 1.15f});
  });
}

void Conifer(MeshBuilder& b, Color color, Color tips) {
  b.Lathe({{0.3f, 0}, {0.25f, 1}}, kBark, {.sides = 6}).Sway(0.08f, 4);
  for (int tier = 0; tier < 3; ++tier) {
    // Radii go 1.6, 1.22, 0.84. A tier is 1.9 tall but the next starts only 1.05 higher, so each
    // tip is hidden inside the tier above. The profile starts on the axis to close the underside,
    // which is seen from below.
    const float radius = 1.6f - 0.38f * tier;
    b.Lathe({{0, 0}, {radius, 0}, {radius * 0.72f, 0.55f, tips}, {0, 1.9f}}, color,
            {.at = kUp * (0.8f + 1.05f * tier), .sides = 9});
  }
}

void Cypress(MeshBuilder& b, Color color) {
  b.Lathe({{1.1f, 0}, {0.55f, 0.7f}, {0.32f, 1.8f}, {0.3f, 4}}, Rgb(0x7A5B45),
          {.sides = 7, .faceted = true});
  b.Sway(0.1f, 4);
  Clump(b, {1.6f, 0.8f, 1.6f}, color.Shaded(1.1f), kUp * 4.8f);
  b.Around(3, [&](int) { Clump(b, {1.35f, 0.65f, 1.35f}, color, {0, 4, 1.25f}); });
  b.Shadows(Shadow::kNone).Drift(kRight * 0.12f).Around(7, [&](int i) {
    // The profile runs down from the wide end, so these are strands that hang from inside the
    // foliage at 3.8 and end at 1.9 or 2.5, above the ground.
    b.Lathe({{0, i % 2 ? -1.9f : -1.3f}, {0.26f, 0}}, Rgb(0xC4DDA8),
            {.at = {0, 3.8f, 1.85f}, .sides = 4});
  });
}

void DeadTree(MeshBuilder& b, Color color) {
  b.Lathe({{0.45f, 0}, {0.24f, 0.7f}, {0.08f, 3.3f}}, color, {.sides = 5});
  b.Around(3, [&](int i) {
    // Both rods use the elbow, so they stay joined if it moves. The inner one starts on the axis,
    // inside the trunk. The topmost twig ends at 2.5 + 0.8 = 3.3, level with the trunk's tip.
    const Vec3 elbow{0, 1.7f + 0.4f * i, 0.8f};
    b.Rod(kUp * (1.1f + 0.45f * i), elbow, 0.11f, color, 4);
    b.Rod(elbow, elbow + Vec3(0, 0.8f, 0.15f), 0.08f, color, 4);
  });
}

// The colour is that of its blossom.
void Bush(MeshBuilder& b, Color color) {
  Clump(b, {0.9f, 0.8f, 0.9f}, P::kLeaf, kUp * 0.5f);
  Clump(b, Vec3(0.58f), Rgb(0x5FCF6C), {0.75f, 0.35f, -0.25f}, 8);
  b.Push({.at = kUp * 0.45f}).Around(5, [&](int i) {
    // The first 0.9 matches the width of the main clump, so change the two together.
    Spot(b, 0.9f, {0, i % 2 ? 55 : 25}, Vec2(0.17f), color);
  });
  b.Pop();
}

void Topiary(MeshBuilder& b, Color color) {
  b.Lathe({{0.4f, 0}, {0.62f, 0.7f, P::kSun}, {0.62f, 0.85f, P::kBrown}, {0, 0.85f}}, kWhite,
          {.sides = 8});
  // No stem is needed, as the parts sink into each other: this ball starts at 0.68, below the
  // pot's rim at 0.85, and the upper one starts at 1.89, below this one's top at 2.12.
  Clump(b, Vec3(0.72f), color, kUp * 1.4f);
  Clump(b, Vec3(0.46f), color.Shaded(1.1f), kUp * 2.35f, 8);
}

void Fern(MeshBuilder& b, Color color) {
  b.Sway(0.08f, 1).Around(6, [&](int i) {
    // A negative tilt raises a frond, so even ones stand steeply at 42 degrees and odd ones spread
    // at 20.
    b.Push({.turn = {i % 2 ? -20 : -42, 0, 0}});
    Frond(b, 1.4f, color.Shaded(i % 2 ? 0.95f : 1.15f));
    b.Pop();
  });
}

void Flowers(MeshBuilder& b, Color color) {
  b.Sway(0.06f, 0.4f).Around(3, [&](int i) {
    const Vec3 at{0, 0.25f + 0.08f * i, 0.35f + 0.12f * i};
    b.Polygon(StarOutline(5, 0.3f, 0.18f), color, {.at = at});
    // Raised by 0.02, as a centre in the same plane as the petals would flicker.
    b.Disc(0.1f, P::kSun, {.at = at + kUp * 0.02f, .sides = 5});
  });
}

void Reeds(MeshBuilder& b, Color color) {
  b.Sway(0.15f, 1.6f).Around(5, [&](int i) {
    b.Blade({{-0.14f, 0, 0.2f}, {0.14f, 0, 0.2f}, {0, 1.2f + 0.12f * i, 0.65f}}, color);
    // Leaves this step of Around, not the whole function: blades grow at all five places, but
    // stalks with a brown head only at 0, 2 and 4, where they stand 1.52, 1.75 and 1.98 tall.
    if (i % 2) return;
    b.Push({.at = {0.2f, 0, 0}, .turn = {0, 0, -8}}).Shadows(Shadow::kNone);
    b.Lathe({{0.04f, 0}, {0.04f, 1.3f, P::kBrown}, {0.12f, 1.35f}, {0.12f, 1.8f}, {0, 1.9f}}, color,
            {.scale = {1, 0.8f + 0.06f * i, 1}, .sides = 4});
    b.Pop();
  });
}

// The colour is that of its flower.
void Lily(MeshBuilder& b, Color color) {
  // The outline starts at the centre and its first and last rim points stand apart, which leaves
  // the notch of a lily pad.
  const std::vector<Vec2> pad{{0, 0},        {0.25f, 0.95f}, {0.8f, 0.6f},    {1, 0},
                              {0.8f, -0.6f}, {0.3f, -0.95f}, {-0.3f, -0.95f}, {-0.8f, -0.6f},
                              {-1, 0},       {-0.8f, 0.6f},  {-0.25f, 0.95f}};
  b.Drift(kRight * 0.08f).Shadows(Shadow::kNone);
  b.Polygon(pad, Rgb(0x6CCB52), {.at = kOnGround, .scale = Vec3(0.7f)});
  // Both pads lie at the same height, so they must not overlap: their centres are 1.17 apart, and
  // the radii add up to 1.12.
  b.Polygon(pad, Rgb(0x8FDC62), {.at = kOnGround + Vec3(1, 0, -0.6f), .scale = Vec3(0.42f)});
  b.Polygon(StarOutline(6, 0.4f, 0.2f), color, {.at = kUp * 0.18f});
  b.Disc(0.12f, P::kSun, {.at = kUp * 0.22f, .sides = 5});
}

void Mushroom(MeshBuilder& b, Color color) {
  b.Lathe({{0.2f, 0}, {0.15f, 0.5f}}, P::kTiles, {.sides = 6});
  // The flattening is in the Push, so cap and spots are squashed alike, and spots given the cap's
  // radius of 0.5 stay on its surface.
  b.Push({.at = kUp * 0.45f, .scale = {1, 0.8f, 1}}).Dome(Vec3(0.5f), color, {.sides = 10});
  b.Around(5, [&](int i) { Spot(b, 0.5f, {0, i % 2 ? 60 : 28}, Vec2(0.09f), kWhite, 5); }).Pop();
}

void Pumpkin(MeshBuilder& b, Color color) {
  b.Around(5, [&](int i) {
    // The lobes are 0.36 wide but only 0.26 from the axis, so they merge in the middle and leave
    // no hole.
    b.Ball({0.36f, 0.42f, 0.36f}, color.Shaded(i % 2 ? 0.93f : 1),
           {.at = {0, 0.38f, 0.26f}, .sides = 7});
  });
  b.Cone(0.12f, 0.07f, 0.35f, P::kLeaf, {.at = kUp * 0.68f, .sides = 5});
}

void Coral(MeshBuilder& b, Color color) {
  b.Sway(0.07f, 1.2f).Around(5, [&](int i) {
    // The middle branch is upright and stretched by 1.4. The others grow from 0.9 to 1.2 with
    // their index and lean by 36 degrees when odd, 24 when even.
    b.Lathe({{0.13f, 0}, {0.21f, 0.85f}, {0, 1.05f}}, color,
            {.turn = {i ? 24 + 12 * (i % 2) : 0, 0, 0},
             .scale = {1, i ? 0.8f + 0.1f * i : 1.4f, 1},
             .sides = 5,
             .top = Lerp(color, kWhite, 0.5f)});
  });
}

// Seen through the water, so that anyone may wade over it.
void Reef(MeshBuilder& b, Color color) {
  b.Shadows(Shadow::kNone).Around(3, [&](int i) {
    // The domes widen from 0.35 to 0.61 around the ring. Their feet are half water colour, so that
    // they fade into the shallows, and the tops keep the full colour.
    const float radius = 0.35f + 0.13f * i;
    b.Dome({radius, 0.22f, radius}, Lerp(color, P::kShallows, 0.5f),
           {.at = {0, 0, 0.5f}, .sides = 8, .top = color});
  });
}

}  // namespace

std::vector<PropKind> Plants() {
  constexpr Color kNeedles = Rgb(0x2B8F62);
  // A row holds a plain function pointer for a builder and one colour. Conifer needs a second
  // colour, so a lambda supplies it; such a lambda must capture nothing, or it no longer converts
  // to that pointer.
  return {{"palm", Palm, P::kLeaf, 1.3f, kSpins},
          {"tree", Tree, P::kLeaf, 1.7f, kSpins},
          {"pine", [](MeshBuilder& b, Color c) { Conifer(b, c, c.Shaded(1.15f)); }, kNeedles, 1.4f},
          {"snowy_pine", [](MeshBuilder& b, Color c) { Conifer(b, c, kWhite); }, kNeedles, 1.4f},
          {"cypress", Cypress, Rgb(0x4E9A48), 1.8f, kSpins},
          {"dead_tree", DeadTree, Rgb(0x33293D), 0.9f, kSpins},
          {"bush", Bush, P::kPink, 1, kSpins},
          {"topiary", Topiary, P::kLeaf, 0.7f},
          {"fern", Fern, P::kLeaf, 1, kSpins},
          {"flowers", Flowers, kWhite, 0.6f, kSpins},
          {"reeds", Reeds, Rgb(0x86C24A), 0.6f, kSpins},
          {"lily", Lily, P::kPink, 1, kSpins},
          {"mushroom", Mushroom, P::kCoral, 0.5f, kSpins},
          {"pumpkin", Pumpkin, P::kOrange, 0.6f, kSpins},
          {"coral", Coral, Rgb(0xFF5C8A), 0.7f, kSpins},
          {"reef", Reef, P::kPink, 0.9f, kSpins}};
}

}  // namespace tide
