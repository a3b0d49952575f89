/*
 * Models the buildings and lists them with their names and colours. The front faces -z and the
 * ground is at y 0. Gabled, Window, Door, Awning and Stilts are the shared pieces, and the
 * buildings place them by adding up heights and depths. Flat details lie a few hundredths in front
 * of the wall behind them, because surfaces at the same depth would flicker. Glow goes last in a
 * builder, or inside a push, so that it reaches only the lit parts.
 */
#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"

namespace tide {
namespace {

using P = Palette;

// Walls of `size` under a roof whose gable faces the front.
void Gabled(MeshBuilder& b, const Vec3& size, Color walls, Color roof) {
  const float half = size.x / 2;
  // A rise of 0.7 per unit is the slope of 35 degrees by which the roof boards are turned below.
  // The two must change together.
  const float ridge = size.y + half * 0.7f;
  b.Prism({{-half, 0}, {half, 0}, {half, size.y}, {0, ridge}, {-half, size.y}}, size.z, walls,
          {.at = kForward * (size.z / 2), .turn = kToFront});
  b.Mirrored([&] {
    b.Push({.at = kUp * ridge, .turn = {0, 0, -35}});
    for (int i = 0; i < 3; ++i) {
      // 1.22 is 1 / cos 35, which makes half the width into the length of the slope. The eaves add
      // 0.45. For a half width of 1.4 a course is (1.71 + 0.45) / 3 = 0.72.
      const float course = (half * 1.22f + 0.45f) / 3;
      // Courses overlap by 0.1, and lower ones lie deeper and darker, so that they read as
      // separate rows.
      b.Box({course + 0.1f, 0.2f, size.z + 0.6f}, roof.Shaded(1.04f - 0.06f * i),
            {.at = {course * (i + 0.5f), 0.16f - 0.05f * i, 0}});
    }
    b.Pop();
  });
}

void Window(MeshBuilder& b, const Vec3& at, Color pane = P::kGlass) {
  // `at` is the middle of the window, on the face of the wall.
  Panel(b, {1, 1.1f}, kWhite, at - kForward * 0.01f);
  // The panes run from 0.04 to 0.38 on either side, which leaves a white bar of 0.08 between them.
  // The push keeps the glow from what the caller adds next.
  b.Push({.at = at}).Glow().Mirrored([&] { Panel(b, {0.34f, 0.86f}, pane, {0.21f, 0, -0.02f}); });
  b.Pop();
}

void Door(MeshBuilder& b, Color color, const Vec3& at) {
  // Here `at` is the foot of the door, so the panels are raised by about half their height.
  Panel(b, {1.2f, 1.9f}, kWhite, at + Vec3(0, 0.95f, -0.02f));
  Panel(b, {0.95f, 1.75f}, color, at + Vec3(0, 0.88f, -0.03f));
}

// Stripes that slope down to the front from `at`.
void Awning(MeshBuilder& b, const Vec2& size, Color color, const Vec3& at) {
  // An odd number, so that the stripes centre on the middle one and both outer ones take the main
  // colour.
  constexpr int kStripes = 7;
  constexpr int kMiddle = kStripes / 2;
  const float width = size.x / kStripes;
  b.Push({.at = at, .turn = {-16, 0, 0}});
  ShadowOfBox(b, {size.x, 0.1f, size.y}, {0, 0, -size.y / 2});
  for (int i = 0; i < kStripes; ++i) {
    Slab(b, {width, 0.3f, size.y}, i % 2 ? P::kTiles : color,
         {width * (i - kMiddle), -0.2f, -size.y / 2});
  }
  b.Pop();
}

void Stilts(MeshBuilder& b, float reach, float height) {
  // Quarter turns carry one corner post to all four corners.
  b.Around(4, [&](int) {
    b.Cylinder(0.16f, height, P::kBrown, {.at = {reach, 0, reach}, .sides = 5});
  });
  // Reaches 0.4 past the posts. Its top is at height + 0.22, and what stands on it is placed 0.02
  // lower, so that no gap shows.
  Block(b, {2 * reach + 0.8f, 0.22f, 2 * reach + 0.8f}, P::kDeck, kUp * height);
}

void BeachHut(MeshBuilder& b, Color color) {
  Gabled(b, {2.8f, 2.3f, 2.6f}, P::kTiles, color);
  b.Mirrored([&] { Panel(b, {0.34f, 2.3f}, color, {1.02f, 1.15f, -1.31f}); });
  Door(b, color, kForward * -1.3f);
}

void Lookout(MeshBuilder& b, Color color) {
  Stilts(b, 1, 1.9f);
  // The steps climb from 0.4 to 1.6 while they close in from z -2.25 to -1.5, just short of the
  // deck's edge at -1.4.
  for (int rung = 1; rung <= 4; ++rung) {
    Block(b, {1, 0.1f, 0.35f}, kWhite, {0, 0.4f * rung, -2.5f + 0.25f * rung});
  }
  b.Push({.at = kUp * 2.1f});
  Gabled(b, {2.1f, 1.7f, 1.9f}, kWhite, color);
  Window(b, {0, 1, -0.95f});
  b.Pop();
}

void House(MeshBuilder& b, Color color) {
  Gabled(b, {4.6f, 4.3f, 4}, color, Rgb(0x4C5F8F));
  Door(b, P::kBrown, {-1, 0, -2});
  // The lower left place is left out, since the door stands there.
  for (const Vec2 at : {Vec2(1.05f, 1.3f), Vec2(-1.05f, 3.2f), Vec2(1.05f, 3.2f)}) {
    Window(b, {at, -2});
  }
  // Starts inside the roof, which is about 5.1 high at this x, and comes out above the ridge at
  // 5.9.
  Block(b, {0.7f, 1.5f, 0.7f}, Rgb(0xC8553F), {1.2f, 4.8f, 0.6f});
}

// The colour is that of its roof.
void Cabin(MeshBuilder& b, Color color) {
  Gabled(b, {4.6f, 2.5f, 3.8f}, Rgb(0xB57A48), color);
  // The lines between the logs are 0.005 in front of the wall, still behind the frames of the door
  // and the window at 0.01 and 0.02.
  for (int log = 1; log <= 5; ++log) Panel(b, {4.6f, 0.08f}, P::kBrown, {0, 0.5f * log, -1.905f});
  Door(b, color, {-0.9f, 0, -1.9f});
  Window(b, {1.1f, 1.4f, -1.9f}, kLamplight);
  Block(b, {0.7f, 1.6f, 0.7f}, P::kSteel, {1.2f, 3, 0.5f});
  Smoke(b, {1.2f, 4.7f, 0.5f}, 0.7f, kWhite);
}

void Shack(MeshBuilder& b, Color color) {
  Stilts(b, 2.4f, 1.2f);
  // A tilt of 2 degrees makes the whole cabin lean on its stilts.
  b.Push({.at = {0, 1.4f, 0.5f}, .turn = {0, 0, 2}});
  Cabin(b, color);
  b.Pop();
}

void ThatchedHut(MeshBuilder& b, Color color) {
  Stilts(b, 1.7f, 0.9f);
  b.Cylinder(1.6f, 2.2f, Rgb(0xC98F55), {.at = kUp * 1.1f, .sides = 10});
  Panel(b, {1, 1.6f}, P::kInk, {0, 1.9f, -1.62f});
  // Thatch in tiers that get narrower, higher and lighter. Their tips are at 4.8, 5.25 and 5.7, so
  // each shows above the one below.
  for (int tier = 0; tier < 3; ++tier) {
    b.Cone(2.6f - 0.75f * tier, 0, 1.7f - 0.15f * tier, color.Shaded(0.92f + 0.07f * tier),
           {.at = kUp * (3.1f + 0.6f * tier), .sides = 12, .faceted = true});
  }
}

void Tent(MeshBuilder& b, Color color) {
  b.Prism({{-1.7f, 0}, {1.7f, 0}, {0, 2.2f}}, 3, color, {.at = kForward * 1.5f, .turn = kToFront});
  // The dark opening lies 0.02 in front of the tent, whose depth of 3 ends at z -1.5.
  b.Polygon({{-0.7f, 0}, {0.7f, 0}, {0, 1.7f}}, P::kInk,
            {.at = kForward * -1.52f, .turn = kToFront});
}

void Igloo(MeshBuilder& b, Color color) {
  b.Lathe({{2.3f, 0}, {2.2f, 0.7f, kWhite}, {1.85f, 1.4f, color}, {1.2f, 1.95f, kWhite}, {0, 2.3f}},
          color, {.sides = 12, .faceted = true});
  b.Cylinder(1.1f, 1.4f, kWhite, {.at = {0, 0.2f, -1.5f}, .turn = kToFront, .sides = 10});
  b.Glow().Disc(0.75f, P::kSun, {.at = {0, 0.2f, -2.92f}, .turn = kToFront, .sides = 10});
}

void Lighthouse(MeshBuilder& b, Color color) {
  // A colour given at a point holds from there upwards until the next one. The tower is thus white
  // from 0.6 to 2, coloured up to 3.4, white up to 4.8 and coloured up to 6.2.
  b.Lathe({{2.3f, 0},
           {2.2f, 0.6f},
           {1.6f, 0.6f, kWhite},
           {1.45f, 2, color},
           {1.3f, 3.4f, kWhite},
           {1.15f, 4.8f, color},
           {1, 6.2f, P::kInk},
           {1.5f, 6.4f},
           {1.5f, 6.6f},
           {0, 6.6f}},
          P::kSteel, {.sides = 14});
  Door(b, P::kInk, {0, 0.3f, -1.62f});
  b.Cone(1.15f, 0, 1, color, {.at = kUp * 7.8f, .sides = 10});
  // Fills the gap between the gallery at 6.6 and the roof at 7.8. It comes after the roof, which
  // must not glow.
  b.Glow().Cylinder(0.75f, 1.2f, kLamplight, {.at = kUp * 6.6f, .sides = 8});
}

// Its jib reaches out to the left.
void Crane(MeshBuilder& b, Color color) {
  Block(b, {2.4f, 0.6f, 2.4f}, P::kSlate);
  Block(b, {1, 3, 1}, color.Shaded(0.9f), kUp * 0.6f);
  b.RoundBox({2.6f, 1.7f, 1.8f}, 0.2f, color, {.at = {0.3f, 4.2f, 0}});
  Window(b, {-0.2f, 4.3f, -0.9f});
  const Vec3 tip{-5.5f, 7, 0};
  b.Rod({-0.9f, 4, 0}, tip, 0.25f, color, 4).Rod({1.2f, 5, 0}, tip, 0.06f, P::kInk, 4);
  // Swings what is added from here on. The push grows with the distance below the tip: nothing at
  // the tip itself, 0.22 at the load 3.7 further down. The jib is already built and stays still.
  b.Waves([=](const Vec3& p) { return Wave{kRight * (0.06f * (tip.y - p.y)), 0}; });
  b.Rod(tip, tip - kUp * 3.0f, 0.05f, P::kInk, 4);
  b.Ball({0.8f, 0.95f, 0.8f}, P::kTeal, {.at = tip - kUp * 3.7f, .sides = 7, .faceted = true});
}

void Stall(MeshBuilder& b, Color color) {
  LightPool(b, 3.8f, P::kSun);
  Block(b, {3.4f, 1.1f, 1.6f}, color.Shaded(0.8f), kForward * -0.4f);
  b.Quad({3.4f, 1.6f}, P::kSand, {.at = {0, 1.11f, -0.4f}});
  b.Mirrored([&] {
    Block(b, {0.16f, 3.1f, 0.16f}, P::kBrown, {1.6f, 0, 0.4f});
    PaperLantern(b, P::kCoral, {1.9f, 2.2f, -0.8f}, 0.38f);
  });
  // The index runs beside the colours and puts the food at x -0.95, 0 and 0.95.
  for (int i = 0; const Color food : {P::kOrange, P::kPink, P::kGrass}) {
    b.Dome(Vec3(0.33f), food, {.at = {0.95f * (i++ - 1), 1.1f, -0.8f}, .sides = 6});
  }
  Awning(b, {3.9f, 2}, color, {0, 3.4f, 1.3f});
}

// The colour is that of its roofs.
void Pagoda(MeshBuilder& b, Color color) {
  LightPool(b, 5.5f, P::kSun);
  for (int floor = 0; floor < 3; ++floor) {
    // Storeys shrink to 0.82 and 0.64 in width but keep their height, so the step of 2.4 fits them
    // all.
    b.Push({.at = kUp * (2.4f * floor), .scale = Vec3(1 - 0.18f * floor, 1, 1 - 0.18f * floor)});
    Block(b, {3.8f, 2.2f, 3.8f}, Rgb(0xD8403F));
    // With four sides the lathe makes a pyramid, and the turn of 45 degrees sets its edges along
    // the walls. Its corners then come to 4 * cos 45 = 2.83, close to the lanterns at 2.7.
    b.Lathe({{0, 0}, {4, 0}, {2.7f, 0.3f}, {1.2f, 1}, {0, 1.9f}}, color,
            {.at = kUp * 2.1f, .turn = {0, 45, 0}, .sides = 4, .faceted = true});
    b.Mirrored([&] {
      Window(b, {0.8f, 0.95f, -1.9f}, kLamplight);
      PaperLantern(b, P::kCoral, {2.7f, 1.6f, -2.7f}, 0.36f);
    });
    b.Pop();
  }
  // The top roof ends at 4.8 + 2.1 + 1.9 = 8.8, so the foot of the spire is hidden in it.
  b.Cone(0.22f, 0, 1.3f, P::kSun, {.at = kUp * 8.5f, .sides = 5});
}

// The colour is that of its awnings and its dome.
void Hotel(MeshBuilder& b, Color color) {
  Block(b, {9, 5.2f, 4.6f}, P::kTiles);
  Block(b, {9.5f, 0.35f, 5.1f}, kWhite, kUp * 5.2f);
  b.Quad({8.6f, 4.2f}, Lerp(color, kWhite, 0.7f), {.at = kUp * 5.56f});
  b.Dome(Vec3(1.7f), color, {.at = kUp * 5.5f, .sides = 12});
  b.Ball(0.3f, P::kSun, {.at = kUp * 7.4f, .sides = 6});
  for (int bay = -2; bay <= 2; ++bay) {
    Window(b, {1.7f * bay, 3.9f, -2.3f});
    // The middle bay has the door on the ground floor instead of a window.
    bay == 0 ? Door(b, color, kForward * -2.3f) : Window(b, {1.7f * bay, 1.2f, -2.3f});
  }
  Awning(b, {8.6f, 0.9f}, color, {0, 2.9f, -2.3f});
}

}  // namespace

std::vector<PropKind> Buildings() {
  return {{"beach_hut", BeachHut, P::kTeal, 2},
          {"lookout", Lookout, P::kCoral, 2.2f},
          {"house", House, P::kSun, 3},
          {"cabin", Cabin, Rgb(0xC8453C), 3.2f},
          {"shack", Shack, Rgb(0x6F9A94), 3.6f},
          {"thatched_hut", ThatchedHut, Rgb(0xEBC56A), 2.8f},
          {"tent", Tent, P::kTeal, 2.2f},
          {"igloo", Igloo, Rgb(0xD8EDFC), 2.9f},
          {"lighthouse", Lighthouse, P::kCoral, 2.5f},
          {"crane", Crane, P::kSun, 1.6f},
          {"stall", Stall, P::kCoral, 2.3f},
          {"pagoda", Pagoda, Rgb(0x2F8F92), 3.6f},
          {"hotel", Hotel, P::kBlue, 5}};
}

}  // namespace tide
