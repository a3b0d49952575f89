/*
 * Models the boats from simple shapes and lists them with their names and colours. The builders
 * share one frame: the bow points along +z, the water is at y 0, and Hull comes before the parts
 * that stand on the boat, because it also starts the rocking that they must share. Cabins are
 * stacked by adding up heights, so a change to a hull or a deckhouse has to be carried on to what
 * stands on it.
 */
#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"

namespace tide {
namespace {

using P = Palette;

// Rocks all that follows. `size` is the beam, the height of the deck and the length.
void Hull(MeshBuilder& b, const Vec3& size, Color color, Color deck) {
  // The outline seen from above, one unit wide and long, with the bow at +0.5. The scale turns it
  // into the real beam and length.
  static const std::vector<Vec2> kPlan{{0, 0.5f},      {0.33f, 0.34f}, {0.5f, 0.08f},
                                       {0.5f, -0.3f},  {0.38f, -0.5f}, {-0.38f, -0.5f},
                                       {-0.5f, -0.3f}, {-0.5f, 0.08f}, {-0.33f, 0.34f}};
  // The foam is laid before the rocking starts, so it stays flat on the water.
  b.Polygon(kPlan, Rgb(0xD5F5FF), {.at = kOnGround, .scale = size + Vec3(0.6f, 0, 0.9f)});
  // A small roll: height pushes a point sideways, and distance from the middle lifts one side
  // while it lowers the other. At a height of 5 the sway is 0.2.
  b.Waves([](const Vec3& p) { return Wave{Vec3(0.04f * p.y, 0.05f - 0.04f * p.x, 0), 0}; });
  // Starts 0.2 under water, so its top is at size.y - 0.2, just where the white rim begins.
  b.Prism(kPlan, 1, color, {.at = kUp * -0.2f, .scale = size * Vec3(0.95f, 1, 0.96f)});
  b.Prism(kPlan, 0.2f, kWhite, {.at = kUp * (size.y - 0.2f), .scale = {size.x, 1, size.z}});
  // Raised by 0.02 so that it does not flicker against the top of the rim, and narrower so that
  // the rim shows around it.
  b.Polygon(kPlan, deck, {.at = kUp * (size.y + 0.02f), .scale = size - Vec3(0.4f, 0, 0.6f)});
}

// A cabin with a band of windows, standing on `at`.
void Deckhouse(MeshBuilder& b, const Vec3& size, Color roof, const Vec3& at) {
  Block(b, size, kWhite, at);
  // Wider than the walls by 0.03 on either side, so that the band shows in front of them.
  Block(b, {size.x + 0.06f, size.y * 0.36f, size.z + 0.06f}, Rgb(0x3B6FB0),
        at + kUp * size.y * 0.42f);
  b.RoundBox({size.x + 0.35f, 0.2f, size.z + 0.35f}, 0.08f, roof, {.at = at + kUp * size.y});
}

void Rowboat(MeshBuilder& b, Color color) {
  Hull(b, {1.6f, 0.6f, 3.6f}, color, P::kBrown);
  for (const float z : {-0.9f, 0.3f}) Block(b, {1.4f, 0.1f, 0.4f}, P::kDeck, {0, 0.6f, z});
  b.Mirrored([&] { b.Rod({0.3f, 0.85f, 0}, {1.7f, 0.1f, -0.7f}, 0.07f, P::kDeck, 4); });
}

void Sailboat(MeshBuilder& b, Color color) {
  Hull(b, {2, 0.7f, 5}, color, P::kDeck);
  // Starts at 0.6, a little below the deck at 0.7, so that no gap shows at its foot.
  b.Cylinder(0.08f, 5.4f, P::kBrown, {.at = {0, 0.6f, 0.4f}, .sides = 5});
  b.Blade({{0.7f, 2.6f, -0.7f}, {0, 5.8f, 0.3f}, {0, 1.3f, 0.3f}, {0.9f, 1.3f, -2.2f}}, kWhite);
  b.Blade({{0, 5.2f, 0.5f}, {0, 0.9f, 2.4f}, {0.8f, 1.3f, 0.6f}}, color);
}

void Trawler(MeshBuilder& b, Color color) {
  Hull(b, {3.2f, 1.3f, 8}, color, P::kDeck);
  Deckhouse(b, {2, 1.8f, 2}, color, {0, 1.3f, 0.9f});
  b.Cylinder(0.3f, 1, P::kSun, {.at = {0, 3.1f, 0.6f}, .sides = 8});
  b.Rod({0, 1.3f, -1}, {0, 5, -1}, 0.1f, kWhite, 5)
      .Rod({0, 2, -1}, {0, 4, -3.8f}, 0.08f, kWhite, 4);
  b.Dome({0.9f, 0.7f, 1}, P::kTeal, {.at = {0, 1.3f, -2.5f}, .sides = 7, .faceted = true});
  // Tyres along the sides: the hull reaches 1.6 from the middle, and they hang at 1.62.
  b.Mirrored([&] {
    for (const float z : {-2.0f, -0.4f}) {
      b.Torus(0.3f, 0.13f, P::kInk, {.at = {1.62f, 0.7f, z}, .turn = kToRight, .sides = 8});
    }
  });
}

void Yacht(MeshBuilder& b, Color color) {
  Hull(b, {3.8f, 1.3f, 11}, color, Rgb(0xEBC08A));
  Deckhouse(b, {2.7f, 1.2f, 4.8f}, kWhite, {0, 1.3f, -0.7f});
  // 1.3 of hull, 1.2 of cabin and the upper 0.1 of its roof make 2.6.
  Deckhouse(b, {2, 1, 2.4f}, color, {0, 2.6f, -0.9f});
  b.Ball(0.35f, kWhite, {.at = {0, 3.95f, -1.2f}, .sides = 8});
  b.Disc(0.75f, P::kShallows, {.at = {0, 1.35f, 2.9f}, .sides = 10});
  b.Mirrored([&] { Block(b, {0.7f, 0.25f, 1.3f}, P::kCoral, {0.6f, 1.3f, -4.3f}); });
}

void Steamer(MeshBuilder& b, Color color) {
  Hull(b, {4, 0.9f, 10}, color, P::kDeck);
  Deckhouse(b, {3, 1.5f, 6}, color, {0, 0.9f, -0.6f});
  Deckhouse(b, {2.3f, 1.3f, 3.6f}, kWhite, {0, 2.5f, -1.2f});
  b.Mirrored([&] {
    b.Lathe({{0.25f, 0}, {0.25f, 2.8f, P::kSun}, {0.42f, 3.2f, P::kInk}, {0, 3.2f}}, P::kInk,
            {.at = {0.8f, 2.5f, 1.5f}, .sides = 7});
  });
  Smoke(b, {0.8f, 5.8f, 1.5f}, 0.7f, kWhite);
  b.Push({.at = {0, 1, -5.6f}, .turn = kToRight});
  // The paddle wheel. Around turns by 90 degrees a step and the box by 45 back, so the boards lie
  // at 0, 45, 90 and 135. Without the second turn they would coincide in pairs.
  b.Around(4, [&](int i) { b.Box({2.4f, 3, 0.15f}, color, {.turn = {0, -45 * i, 0}}); }).Pop();
}

void Sampan(MeshBuilder& b, Color color) {
  // Laid before the hull, so that the light on the water does not rock.
  LightPool(b, 4, P::kOrange);
  Hull(b, {2.1f, 0.7f, 6}, color, P::kDeck);
  b.Cylinder(0.9f, 2.2f, P::kSand, {.at = {0, 0.9f, -1.6f}, .turn = kToBack, .sides = 8});
  for (const float z : {-2.5f, 2.2f}) {
    b.Cylinder(0.06f, 1.5f, P::kBrown, {.at = {0, 0.7f, z}, .sides = 4});
    PaperLantern(b, P::kCoral, {0, 2.4f, z}, 0.42f);
  }
}

}  // namespace

std::vector<PropKind> Boats() {
  return {{"rowboat", Rowboat, P::kCoral, 1.9f, kSpins},
          {"sailboat", Sailboat, P::kCoral, 2.8f, kSpins},
          {"trawler", Trawler, P::kCoral, 4.2f},
          {"yacht", Yacht, Rgb(0x27418A), 5},
          {"steamer", Steamer, P::kCoral, 5.5f},
          {"sampan", Sampan, P::kBrown, 3.1f}};
}

}  // namespace tide
