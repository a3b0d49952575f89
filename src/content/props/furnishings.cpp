/*
 * Models the small things that stand about and lists them with their names and colours. The ground
 * is at y 0 and the front, where there is one, faces -z. Shapes are added in an order that
 * matters: Waves, Sway, Drift, Glow and Shadows act on what follows, so fixed parts come first and
 * moving or lit ones last. Profiles turned on the lathe carry their own colour bands, while boxes
 * get their details from thin panels laid just in front of them.
 */
#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"

namespace tide {
namespace {

using P = Palette;

void Parasol(MeshBuilder& b, Color color) {
  b.Quad({1.4f, 2.6f}, color, {.at = kOnGround + Vec3(0.7f, 0, -0.9f)});
  for (const float z : {-1.8f, 0.0f}) b.Quad({1.4f, 0.3f}, kWhite, {.at = {0.7f, 0.06f, z}});
  // The tilt holds until the pop, so the canopy leans with its pole.
  b.Push({.at = {-0.4f, 0, 0.3f}, .turn = {6, 0, 6}}).Cylinder(0.07f, 3.2f, kWhite, {.sides = 5});
  // The corners fit ten panels only: 36 degrees on radii 1 and 1.8 give (0.59, 0.81) and (1.06,
  // 1.46), where the next panel begins. The number must also be even for the two colours to
  // alternate all the way round.
  b.Sway(0.06f, 3).Around(10, [&](int i) {
    b.Blade({{0, 2.85f, 1},
             {0, 3.05f, 0},
             {0.59f, 2.85f, 0.81f},
             {1.06f, 2.35f, 1.46f},
             {0, 2.35f, 1.8f}},
            i % 2 ? kWhite : color);
  });
  b.Pop();
}

void Sandcastle(MeshBuilder& b, Color color) {
  // A tower of unit size is 1.25 high, so the middle one at 1.4 ends at 1.75, and the flag starts
  // just inside its tip.
  const auto tower = [&](float size, const Vec3& at) {
    b.Lathe({{0.4f, 0}, {0.3f, 0.8f}, {0.4f, 0.8f}, {0, 1.25f}}, color,
            {.at = at, .scale = Vec3(size), .sides = 6});
  };
  Block(b, {1.3f, 0.5f, 1.3f}, color);
  b.Around(4, [&](int) { tower(0.85f, {0.65f, 0, 0.65f}); });
  tower(1.4f, Vec3(0));
  b.Blade({{0, 1.7f, 0}, {0, 2.2f, 0}, {0.55f, 2, 0}}, P::kCoral);
}

void BeachBall(MeshBuilder& b, Color color) {
  // The profile runs from -0.5 to 0.5 about the ball's centre. Raised by 0.5, it rests on the
  // ground however it is turned.
  b.Lathe({{0, -0.5f},
           {0.35f, -0.36f},
           {0.48f, -0.14f, kWhite},
           {0.48f, 0.14f, P::kSun},
           {0.35f, 0.36f},
           {0, 0.5f}},
          color, {.at = kUp * 0.5f, .turn = {60, 0, 0}, .sides = 10});
}

void SwimRing(MeshBuilder& b, Color color) {
  b.Drift({0.1f, 0.04f, 0}).Torus(0.62f, 0.26f, color, {.at = kUp * 0.18f, .sides = 12});
  b.Shadows(Shadow::kNone).Around(4, [&](int) {
    // Sleeves around the ring: their radius of 0.28 just covers the tube's 0.26.
    b.Cylinder(0.28f, 0.3f, kWhite, {.at = {-0.15f, 0.18f, 0.61f}, .turn = kToRight, .sides = 6});
  });
}

void Surfboards(MeshBuilder& b, Color color) {
  for (int i = 0; const Color paint : {color, P::kSun, P::kBlue}) {
    // The outer boards lean by 7 degrees in opposite directions and the middle one stands
    // straight. Centred at 1.1 with a half length of 1.4, the boards are stuck about 0.3 into the
    // ground.
    b.Push({.at = {0.9f * (i - 1), 1.1f, 0}, .turn = {8, 0, 7 * (1 - i)}});
    b.Ball({0.42f, 1.4f, 0.1f}, paint, {.sides = 10});
    Panel(b, {0.13f, 2.1f}, kWhite, {0, 0, -0.11f});
    b.Pop();
    ++i;
  }
}

void Crate(MeshBuilder& b, Color color, const ShapePlace& place) {
  b.Push(place);
  // The darker body shows as lines between the slats, which are 0.24 high and 0.3 apart.
  Block(b, Vec3(1), color.Shaded(0.82f));
  b.Quad(Vec2(0.76f), color, {.at = kUp * 1.01f});
  for (const float y : {0.2f, 0.5f, 0.8f}) Panel(b, {0.8f, 0.24f}, color, {0, y, -0.51f});
  b.Pop();
}

void Crates(MeshBuilder& b, Color color) {
  Crate(b, color, {.at = {-0.55f, 0, 0}});
  Crate(b, color.Shaded(1.08f), {.at = {0.58f, 0, -0.15f}, .turn = {0, -10, 0}});
  // The unit crate is stretched as a whole, slats included. It stands on the lower two and ends at
  // 1.5, just under the fish at 1.53.
  Crate(b, P::kBlue, {.at = kUp, .turn = {0, 14, 0}, .scale = {1.2f, 0.5f, 0.9f}});
  b.Polygon(FishOutline(), kWhite, {.at = kUp * 1.53f, .scale = Vec3(0.8f)});
}

void Barrel(MeshBuilder& b, Color color) {
  // A colour holds from its point up to the next one, which makes hoops from 0.28 to 0.4 and from
  // 0.85 to 0.97. The last one, lighter, is the lid.
  b.Lathe({{0.45f, 0},
           {0.54f, 0.28f, P::kSlate},
           {0.56f, 0.4f, color},
           {0.56f, 0.85f, P::kSlate},
           {0.54f, 0.97f, color},
           {0.45f, 1.25f},
           {0.37f, 1.25f, color.Shaded(1.25f)},
           {0, 1.25f}},
          color, {.sides = 10});
}

void Container(MeshBuilder& b, Color color) {
  Block(b, {5, 2.1f, 2.2f}, color);
  // The ribs are drawn on the front and on the top only, 0.01 clear of the box.
  for (int rib = -4; rib <= 4; ++rib) {
    Panel(b, {0.16f, 1.7f}, color.Shaded(0.8f), {0.5f * rib, 1.05f, -1.11f});
    b.Quad({0.16f, 1.8f}, color.Shaded(0.88f), {.at = {0.5f * rib, 2.11f, 0}});
  }
}

void Anchor(MeshBuilder& b, Color color) {
  b.Cone(0.9f, 0.8f, 0.35f, P::kSteel, {.sides = 10});
  b.Rod(kUp * 0.4f, kUp * 2.1f, 0.13f, color, 6);
  b.Torus(0.24f, 0.08f, color, {.at = kUp * 2.3f, .turn = kToFront, .sides = 8});
  b.Mirrored([&] {
    b.Rod(kUp * 1.75f, {0.5f, 1.75f, 0}, 0.1f, color, 5);
    b.Rod(kUp * 0.45f, {0.65f, 0.7f, 0}, 0.13f, color, 5);
    // The fluke starts near the end of the arm, at (0.65, 0.7), so that it hides the joint.
    b.Cone(0.25f, 0, 0.65f, color, {.at = {0.62f, 0.62f, 0}, .turn = {0, 0, -25}, .sides = 5});
  });
}

void Lamp(MeshBuilder& b, Color color) {
  b.Lathe({{0.3f, 0}, {0.1f, 0.6f}, {0.08f, 2.9f}}, color, {.sides = 6});
  // Comes before the glow, so that only the glass below is lit.
  b.Cone(0.45f, 0, 0.35f, color, {.at = kUp * 3.45f, .sides = 6});
  b.Glow().Lathe({{0.2f, 2.85f}, {0.35f, 3.45f}}, kLamplight, {.sides = 6});
}

void Torch(MeshBuilder& b, Color color) {
  b.Lathe({{0.1f, 0}, {0.09f, 1.7f, P::kSand}, {0.3f, 2.15f}, {0, 2.15f}}, color, {.sides = 6});
  // A little below the rim at 2.15, so that the flame rises out of the bowl.
  Flame(b, kUp * 2.1f, 0.65f);
  LightPool(b, 1.8f, P::kOrange);
}

void Campfire(MeshBuilder& b, Color color) {
  b.Around(7, [&](int) { b.Dome(Vec3(0.3f), P::kSteel, {.at = {0, 0, 0.8f}, .sides = 5}); });
  // The logs lean in from the ring of stones and meet in the middle at 0.4.
  b.Around(3, [&](int) { b.Rod({0, 0.1f, 0.6f}, kUp * 0.4f, 0.13f, color, 5); });
  Flame(b, kUp * 0.25f, 1);
  LightPool(b, 2.6f, P::kOrange);
}

void Idol(MeshBuilder& b, Color color) {
  b.RoundBox({1.3f, 2.6f, 1.1f}, 0.25f, color, {.at = kUp * 1.2f, .top = color.Shaded(1.2f)});
  Block(b, {1.3f, 0.22f, 0.3f}, color.Shaded(1.15f), {0, 1.95f, -0.6f});
  Block(b, {0.32f, 0.8f, 0.3f}, color.Shaded(1.2f), {0, 1.1f, -0.62f});
  Panel(b, {0.8f, 0.36f}, P::kInk, {0, 0.65f, -0.56f});
  // The teeth lie 0.01 in front of the mouth, which is itself 0.01 in front of the stone at z
  // -0.55.
  Panel(b, {0.66f, 0.13f}, kWhite, {0, 0.74f, -0.57f});
  b.Glow().Mirrored([&] { Panel(b, {0.28f, 0.3f}, P::kSun, {0.36f, 1.6f, -0.56f}); });
}

void Snowman(MeshBuilder& b, Color color) {
  b.Ball(0.75f, kWhite, {.at = kUp * 0.6f, .sides = 12});
  // The push after the scarf makes the centre of the head the origin for all that follows. The
  // arms at -0.8 therefore start 0.9 above the ground.
  b.Torus(0.42f, 0.15f, color, {.at = kUp * 1.28f, .sides = 10}).Push({.at = kUp * 1.7f});
  b.Ball(0.52f, kWhite, {.sides = 12});
  b.Cone(0.4f, 0.28f, 0.5f, color, {.at = {0, 0.36f, 0.1f}, .turn = {14, 0, 0}, .sides = 8});
  b.Cone(0.1f, 0, 0.5f, P::kOrange, {.at = {0, 0.05f, -0.45f}, .turn = kToFront, .sides = 5});
  b.Mirrored([&] {
    // The face looks along -z, so the eyes are at 157 degrees, which is 23 short of straight back.
    // The radius is 0.01 more than the head's, to keep them on its surface.
    Spot(b, 0.53f, {157, 24}, Vec2(0.07f), P::kInk);
    b.Rod({0.6f, -0.8f, 0}, {1.25f, -0.2f, 0}, 0.05f, P::kBrown, 4);
  });
  b.Pop();
}

void Flag(MeshBuilder& b, Color color) {
  b.Cylinder(0.07f, 4, kWhite, {.sides = 5}).Ball(0.16f, P::kSun, {.at = kUp * 4.1f, .sides = 6});
  // Set after the pole, which stays still. The push is proportional to x, so the cloth is fixed at
  // the pole and moves by up to 0.36 sideways at its tip, and the phase varies along it to make it
  // ripple.
  b.Waves([](const Vec3& p) { return Wave{Vec3(0, 0.1f, 0.2f) * p.x, -2 * p.x}; });
  b.Blade({{0.8f, 3.75f, 0}, {0, 3.9f, 0}, {0, 2.9f, 0}, {0.8f, 3.05f, 0}, {1.8f, 3.4f, 0}}, color);
}

void Fountain(MeshBuilder& b, Color color) {
  // The colours mark the water: it fills the basin from 1.85 in to 0.4, and the bowl from 0.85 in
  // to the middle.
  b.Lathe({{2.2f, 0},
           {2.2f, 0.55f},
           {1.85f, 0.55f},
           {1.85f, 0.4f, P::kShallows},
           {0.4f, 0.4f, kWhite},
           {0.25f, 1.2f},
           {1, 1.55f},
           {0.85f, 1.55f, P::kShallows},
           {0, 1.55f}},
          kWhite, {.sides = 16});
  b.Prism(FishOutline(), 0.2f, color,
          {.at = {0, 2.4f, 0.15f}, .turn = {-90, 0, 0}, .scale = Vec3(1.7f)});
  b.Cylinder(0.1f, 0.7f, color, {.at = kUp * 1.5f, .sides = 5}).Shadows(Shadow::kNone);
  b.Around(8, [&](int i) {
    // A different phase for each drop, so that they do not all leap together.
    b.Drift({0, 0.35f, -0.15f}, 2.4f * i).Ball(0.14f, P::kGlass, {.at = {0, 1, 1.3f}, .sides = 5});
  });
}

// Lanterns on a line between two poles, 7 apart.
void Garland(MeshBuilder& b, Color color) {
  // A sagging curve, lowest at 3.1 in the middle. For i = 3 it gives (3.51, 3.73), near the top of
  // the pole at 3.5.
  const auto on_line = [](int i) { return Vec3(1.17f * i, 3.1f + 0.07f * i * i, 0); };
  b.Mirrored([&] { b.Cylinder(0.1f, 3.9f, P::kBrown, {.at = kRight * 3.5f, .sides = 5}); });
  LightPool(b, 3.6f, color);
  b.Shadows(Shadow::kNone);
  for (int i = -3; i < 3; ++i) b.Rod(on_line(i), on_line(i + 1), 0.03f, P::kInk, 3);
  for (int i = -2; i <= 2; ++i) {
    // The phase differs from lantern to lantern, so that they swing out of step.
    b.Drift(kRight * 0.07f, i);
    // For i = -1 the remainder is -1, which still counts as true, so the colours are the same on
    // both sides of the middle.
    PaperLantern(b, i % 2 ? P::kOrange : color, on_line(i) - kUp * 0.4f, 0.4f);
  }
}

void WaterLantern(MeshBuilder& b, Color color) {
  LightPool(b, 1.3f, color);
  // The pool of light is already laid and stays in place while the lantern floats about.
  b.Drift({0.12f, 0.03f, 0}).Shadows(Shadow::kNone);
  Block(b, {0.62f, 0.12f, 0.62f}, P::kBrown);
  b.Glow().Box(Vec3(0.44f), color, {.at = kUp * 0.33f, .top = kLamplight});
}

void Bench(MeshBuilder& b, Color color) {
  Block(b, {2.4f, 0.14f, 0.8f}, color, kUp * 0.5f);
  Block(b, {2.4f, 0.5f, 0.14f}, color, {0, 0.8f, 0.4f});
  // The legs are 0.8 high and so also carry the back, which starts at that height.
  b.Mirrored([&] { Block(b, {0.16f, 0.8f, 0.86f}, P::kSlate, kRight); });
}

// The shop's fish, inlaid in the floor.
void Emblem(MeshBuilder& b, Color color) {
  b.Ring(1.55f, 1.8f, color, {.at = kOnGround, .sides = 24});
  // The same outline as on the crates, stretched to fit inside the ring.
  b.Polygon(FishOutline(), color, {.at = kOnGround, .scale = {2.3f, 1, 2.8f}});
}

}  // namespace

std::vector<PropKind> Furnishings() {
  return {{"parasol", Parasol, P::kCoral, 2},
          {"sandcastle", Sandcastle, Rgb(0xEFC877), 1.2f},
          {"beach_ball", BeachBall, P::kCoral, 0.5f, kSpins},
          {"swim_ring", SwimRing, P::kCoral, 0.9f, kSpins},
          {"surfboards", Surfboards, P::kCoral, 1.3f},
          {"crates", Crates, P::kDeck, 1.2f},
          {"barrel", Barrel, Rgb(0xB5763F), 0.6f},
          {"container", Container, P::kCoral, 2.7f},
          {"anchor", Anchor, P::kInk, 0.9f},
          {"lamp", Lamp, P::kInk, 0.4f},
          {"torch", Torch, P::kBrown, 0.4f},
          {"campfire", Campfire, P::kBrown, 1.1f},
          {"idol", Idol, Rgb(0x8A7F94), 0.9f},
          {"snowman", Snowman, P::kCoral, 0.9f},
          {"flag", Flag, P::kCoral, 0.4f},
          {"fountain", Fountain, P::kSun, 2.4f},
          {"garland", Garland, P::kCoral, 1.5f},
          {"water_lantern", WaterLantern, P::kOrange, 0.6f, kSpins},
          {"bench", Bench, P::kDeck, 1.3f},
          {"emblem", Emblem, P::kTeal, 1.8f}};
}

}  // namespace tide
