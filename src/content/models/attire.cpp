/*
 * Models the hair, hats, fins and clothes that figures wear. Most functions draw nothing
 * themselves: they return a Modeller that keeps copies of its colours and adds its shapes once it
 * is run on a MeshBuilder, while WingedBoot and PowerGlove draw at once. Head pieces are laid out
 * round a ball of about unit radius at the origin, with the face towards +z. A modeller that
 * pushes a placement pops it again, so that the next piece on the same builder starts unmoved.
 */
#include "content/models/attire.h"

#include "content/palette.h"

namespace tide::attire {
namespace {

constexpr int kSides = 12;
// Only the shopkeeper wears a hood, and the wardrobe shows it close up.
constexpr int kHoodSides = 20;
// HoodStripes and HoodEyes have this size worked into their own numbers, so change them together.
constexpr float kHoodRadius = 1.16f;
// Hats are pushed back, or from above they would hide the face.
const ShapePlace kOnHead{.at = {0, 0.55f, -0.2f}, .turn = {-16, 0, 0}, .sides = 14};

// The top of a ball from a latitude up, leaning back by `lean` degrees, with its rim turned in.
void Shell(MeshBuilder& b, float radius, float from_degrees, float lean, Color color, int sides) {
  // A fifth band keeps the steps alike: from -10 degrees four bands are 25 degrees each, from -38
  // five are 25.6.
  const int bands = from_degrees < -20 ? 5 : 4;
  std::vector<LathePoint> outline;
  for (int band = 0; band < bands; ++band) {
    const float latitude = Radians(Lerp(from_degrees, 90.0f, static_cast<float>(band) / bands));
    outline.push_back({radius * std::cos(latitude), radius * std::sin(latitude)});
  }
  // The pole is added by itself so that its radius is exactly 0 and the top closes.
  outline.push_back({0, radius});
  outline.insert(outline.begin(), {outline[0].radius * 0.75f, outline[0].y * 0.75f});
  b.Lathe(outline, color, {.turn = {-lean, 0, 0}, .sides = sides});
}

// The modeller owns the outline, so it can run long after this call. A colour named at a point
// holds from there up until another is named; below the first one, `color` applies.
Modeller Hat(std::vector<LathePoint> outline, Color color) {
  return
      [outline = std::move(outline), color](MeshBuilder& b) { b.Lathe(outline, color, kOnHead); };
}

}  // namespace

Modeller Hair(Color color) {
  return [=](MeshBuilder& b) {
    // Leaning back by 50 degrees lifts the rim to about y 0.7 over the forehead and drops it to
    // -0.94 at the nape.
    Shell(b, 1.09f, -10, 50, color, kSides);
    // A fringe, swept to one side.
    b.Dome({0.6f, 0.24f, 0.3f}, color,
           {.at = {-0.22f, 0.6f, 0.7f}, .turn = {52, -18, 0}, .sides = 8});
  };
}

// Adds only the two bunches, without any hair on the crown; Bun and LongHair work likewise.
Modeller Pigtails(Color color) {
  return [=](MeshBuilder& b) {
    b.Mirrored([&] {
      b.Ball({0.32f, 0.55f, 0.32f}, color,
             {.at = {1.1f, -0.45f, -0.25f}, .turn = {0, 0, 18}, .sides = 6});
    });
  };
}

Modeller LongHair(Color color) {
  return [=](MeshBuilder& b) {
    b.Ball({1.1f, 0.95f, 0.72f}, color, {.at = {0, -0.42f, -0.45f}, .sides = 8});
  };
}

Modeller Bun(Color color) {
  return [=](MeshBuilder& b) { b.Ball(0.46f, color, {.at = {0, 1.05f, -0.55f}, .sides = 8}); };
}

Modeller Curls(Color color) {
  return [=](MeshBuilder& b) {
    // Five balls stand 72 degrees apart on a ring of radius 0.55. At 0.52 each they overlap, so no
    // gap shows between them.
    b.Push({.turn = {-25, 0, 0}}).Around(5, [&](int) {
      b.Ball(0.52f, color, {.at = {0, 0.72f, 0.55f}, .sides = 6});
    });
    b.Pop();
  };
}

Modeller BrimHat(Color color, Color band) {
  // The band's colour runs from height 0.12 to 0.38, where the hat's own colour takes over again.
  return Hat({{1.22f, -0.06f},
              {1.2f, 0.05f},
              {0.84f, 0.12f, band},
              {0.8f, 0.38f, color},
              {0.66f, 0.68f},
              {0, 0.76f}},
             color);
}

Modeller TopHat(Color color, Color band) {
  return Hat({{1.2f, 0.08f}, {0.74f, 0.14f, band}, {0.75f, 0.45f, color}, {0.84f, 1.2f}, {0, 1.2f}},
             color);
}

Modeller Cap(Color color, Color peak) {
  return [=](MeshBuilder& b) {
    // The crown and the peak share one pushed placement, so they tilt together.
    b.Push(kOnHead).Dome({1.02f, 0.78f, 1.04f}, color, {.at = {0, -0.06f, 0}, .sides = kSides});
    b.Dome({0.76f, 0.14f, 0.62f}, peak, {.at = {0, 0.02f, 0.92f}, .turn = {12, 0, 0}, .sides = 8})
        .Pop();
  };
}

Modeller Beanie(Color color, Color cuff) {
  return [=](MeshBuilder& b) {
    Hat({{1.06f, -0.14f}, {1.06f, 0.2f}, {0.92f, 0.24f, color}, {0.62f, 0.68f}, {0, 0.85f}},
        cuff)(b);
    // Drawn outside the tilt of Hat, so the tilt is worked in by hand: the hat's tip, 0.85 up,
    // lands near y 1.37, z -0.43, and the bobble overlaps it. Move it whenever kOnHead changes.
    b.Ball(0.26f, cuff, {.at = {0, 1.48f, -0.54f}, .sides = 6});
  };
}

Modeller PaperHat(Color band) {
  return Hat({{0.9f, 0}, {0.86f, 0.3f, kWhite}, {0.98f, 0.68f}, {0.7f, 0.9f}, {0, 0.95f}}, band);
}

Modeller Crown() {
  return [](MeshBuilder& b) {
    b.Push(kOnHead).Lathe({{0.72f, 0.2f}, {0.78f, 0.6f, Palette::kCoral}, {0, 0.8f}}, Palette::kSun,
                          {.sides = kSides});
    b.Around(6, [&](int) {
      // The points start at 0.55, below the rim at 0.6, so that no gap shows. Six bases 0.8 wide
      // just meet at this distance from the axis.
      b.Blade({{-0.4f, 0.55f, 0.68f}, {0.4f, 0.55f, 0.68f}, {0, 1.2f, 0.9f}}, Palette::kSun);
    });
    b.Pop();
  };
}

Modeller Glasses(Color lenses) {
  return [=](MeshBuilder& b) {
    Spot(b, 1.04f, {0, 10}, {0.25f, 0.05f}, Palette::kInk, 4);
    b.Mirrored([&] {
      Spot(b, 1.04f, {22, 8}, {0.32f, 0.28f}, Palette::kInk, 8);
      // Slightly further out than the frame and 0.09 smaller each way, which leaves an ink rim.
      Spot(b, 1.06f, {22, 8}, {0.23f, 0.19f}, lenses, 8);
    });
  };
}

Modeller Moustache(Color color) {
  return [=](MeshBuilder& b) {
    b.Mirrored([&] { Spot(b, 1.05f, {13, -13}, {0.28f, 0.13f}, color); });
  };
}

Modeller Hood(Color color) {
  // Tipped back by 84 degrees, the ball's open side faces forward and frames the face.
  return [=](MeshBuilder& b) { Shell(b, kHoodRadius, -38, 84, color, kHoodSides); };
}

Modeller HoodStripes(Color color) {
  return [=](MeshBuilder& b) {
    // Both stripes use the hood's lean and number of sides, and lie about 0.03 outside its radius.
    // With other sides their flat facets could cut into the hood.
    b.Lathe({{1.19f, -0.14f}, {1.19f, 0.2f}}, color, {.turn = {-84, 0, 0}, .sides = kHoodSides});
    b.Lathe({{0.96f, 0.7f}, {0.72f, 0.94f}}, color, {.turn = {-84, 0, 0}, .sides = kHoodSides});
  };
}

Modeller HoodEyes() {
  return [](MeshBuilder& b) {
    // This centre is about 1.18 from the origin, close to the hood's surface, so around half of
    // each eye stands out.
    b.Mirrored([&] { BulgingEye(b, {0.6f, 0.92f, 0.42f}, 0.32f, {20, 25}, 8); });
  };
}

// `radii` is copied into the modeller although it comes by reference, so a temporary will do.
Modeller HoodSpots(const Vec2& radii, Color color) {
  return [=](MeshBuilder& b) {
    b.Mirrored([&] { Spot(b, kHoodRadius, {58, 46}, radii, color, 8); });
  };
}

Modeller Teeth() {
  return [](MeshBuilder& b) {
    // The hood leans 84 degrees, 6 short of a right angle. This turn makes up the difference, so
    // the teeth roll round the axis of its opening and follow the rim.
    b.Push({.turn = {6, 0, 0}});
    for (const float roll : {-56.0f, -28.0f, 0.0f, 28.0f, 56.0f}) {
      b.Push({.turn = {0, 0, roll}});
      b.Blade({{-0.2f, 0.88f, 0.73f}, {0.2f, 0.88f, 0.73f}, {0, 0.56f, 0.92f}}, kWhite).Pop();
    }
    b.Pop();
  };
}

Modeller DorsalFin(Color color) {
  return [=](MeshBuilder& b) {
    // Squeezing x to 0.45 flattens the cone into a fin.
    b.Lathe({{0.55f, 0}, {0.36f, 0.5f}, {0, 1}}, color,
            {.at = {0, 0.95f, -0.15f}, .turn = {-24, 0, 0}, .scale = {0.45f, 1, 1}, .sides = 6});
  };
}

Modeller FanFin(Color color) {
  return [=](MeshBuilder& b) {
    // The outline is drawn flat; 110 degrees stands it up and tips it 20 degrees further back.
    b.Prism({{0, -0.2f}, {0.8f, 0.85f}, {0, 0.62f}, {-0.8f, 0.85f}}, 0.2f, color,
            {.at = {0, 1, -0.2f}, .turn = {-110, 0, 0}});
  };
}

Modeller SideFins(Color color) {
  return [=](MeshBuilder& b) {
    b.Mirrored([&] {
      b.Prism({{0, 0.25f}, {0.68f, 0.35f}, {0.5f, -0.2f}, {0, -0.35f}}, 0.14f, color,
              {.at = {1.05f, 0, -0.1f}, .turn = {-70, 15, 0}});
    });
  };
}

Modeller Mantle(Color color, Color fins) {
  return [=](MeshBuilder& b) {
    b.Push({.at = {0, 0.6f, -0.15f}, .turn = {-14, 0, 0}});
    b.Lathe({{0.9f, 0}, {0.6f, 0.75f}, {0, 1.4f}}, color, {.sides = 8});
    b.Prism({{-1.1f, 0.6f}, {1.1f, 0.6f}, {0, 1.55f}}, 0.14f, fins, {.turn = kToFront}).Pop();
    // The tilt has been popped by now, so the arms hang from the head's own axes. A roll of -140
    // degrees points each one down and outwards.
    b.Mirrored([&] {
      for (const float z : {0.1f, -0.6f}) {
        b.Lathe({{0.22f, 0}, {0.2f, 0.6f}, {0, 1}}, fins,
                {.at = {0.85f, -0.3f, z}, .turn = {0, 0, -140}, .sides = 5});
      }
    });
  };
}

Modeller Snout(Color color) {
  return [=](MeshBuilder& b) {
    b.Push({.at = {0, 0.88f, 0.8f}, .turn = {-28, 0, 0}}).RoundBox({1, 0.34f, 0.95f}, 0.13f, color);
    // The box reaches 0.17 above its middle, so 0.18 puts the nostrils just clear of its top.
    b.Mirrored([&] { b.Disc(0.09f, Palette::kInk, {.at = {0.2f, 0.18f, 0.22f}, .sides = 5}); });
    b.Pop();
  };
}

Modeller Bib(Color color) {
  return [=](MeshBuilder& b) {
    b.Lathe({{0.43f, -0.1f}, {0.47f, 0.12f}, {0.45f, 0.42f}}, color,
            {.scale = {1, 1, 0.85f}, .sides = 10});
    b.Mirrored([&] { b.Box({0.12f, 0.36f, 0.68f}, color, {.at = {0.21f, 0.54f, 0}}); });
  };
}

Modeller Belly(Color color) {
  return [=](MeshBuilder& b) {
    b.Dome({0.3f, 0.14f, 0.34f}, color, {.at = {0, 0.28f, 0.28f}, .turn = kToBack, .sides = 8});
  };
}

Modeller Tie(Color color) {
  return [=](MeshBuilder& b) {
    b.Push({.at = {0, 0.2f, 0.39f}, .turn = {-98, 180, 0}});
    b.Polygon({{0, -0.05f}, {0.24f, 0.5f}, {-0.24f, 0.5f}}, kWhite);
    // Raised by 0.015 so that the tie does not share a plane with the white shirt front.
    b.Polygon({{0, -0.1f}, {0.09f, 0.05f}, {0, 0.5f}, {-0.09f, 0.05f}}, color,
              {.at = {0, 0.015f, 0}});
    b.Pop();
  };
}

Modeller Skirt(Color color) {
  return [=](MeshBuilder& b) {
    b.Lathe({{0.6f, -0.24f}, {0.42f, 0.22f}}, color, {.scale = {1, 1, 0.88f}, .sides = 10});
  };
}

Modeller Cape(Color color) {
  return [=](MeshBuilder& b) {
    // Squeezed in depth and set behind the body; the turn swings the lower edge further back.
    b.Lathe({{0.66f, -0.35f}, {0.4f, 0.6f}}, color,
            {.at = {0, 0, -0.3f}, .turn = {14, 0, 0}, .scale = {1, 1, 0.45f}, .sides = 8});
    b.Lathe({{0.52f, 0.52f}, {0.5f, 0.7f}, {0.2f, 0.78f}}, kWhite, {.sides = 8});
  };
}

Modeller Backpack(Color color) {
  return [=](MeshBuilder& b) {
    b.RoundBox({0.72f, 0.7f, 0.42f}, 0.1f, color, {.at = {0, 0.3f, -0.52f}});
    // The pack's back face is at -0.52 - 0.21 = -0.73, and the patch sits just behind it.
    b.Quad({0.4f, 0.14f}, kWhite, {.at = {0, 0.3f, -0.74f}, .turn = kToFront});
  };
}

Modeller Tail(Color color, Color fin) {
  return [=](MeshBuilder& b) {
    b.Push({.at = {0, 0.08f, -0.2f}, .turn = {-100, 0, 0}});
    // The sway grows along the tail: nothing at the root, which stays joined to the body, and 0.14
    // * 0.95 = 0.13 at the fin's tips.
    b.Waves([](const Vec3& at) { return Wave{kRight * (0.14f * at.y), 0}; });
    b.Lathe({{0.28f, 0}, {0.08f, 0.62f}}, color, {.sides = 6});
    b.Blade({{0, 0.45f, 0}, {-0.38f, 0.95f, 0.1f}, {0, 0.8f, 0.05f}, {0.38f, 0.95f, 0.1f}}, fin);
    b.Pop();
  };
}

void WingedBoot(MeshBuilder& b) {
  // The last two points make a dark disc that dips by 0.02, so the closed top looks like an
  // opening.
  b.Lathe({{0.24f, 0.08f},
           {0.24f, 0.42f, kWhite},
           {0.28f, 0.44f},
           {0.28f, 0.56f},
           {0.2f, 0.56f, Palette::kInk},
           {0, 0.54f}},
          Palette::kCoral, {.sides = 8});
  b.Dome({0.25f, 0.28f, 0.36f}, Palette::kCoral, {.at = {0, 0.08f, 0.18f}, .sides = 8});
  b.RoundBox({0.52f, 0.12f, 0.82f}, 0.06f, Palette::kSun, {.at = {0, 0.06f, 0.15f}});
  b.Mirrored([&] {
    b.Glow().Blade({{0.26f, 0.2f, -0.05f},
                    {0.29f, 0.36f, -0.06f},
                    {0.33f, 0.6f, -0.56f},
                    {0.31f, 0.4f, -0.42f},
                    {0.31f, 0.34f, -0.55f},
                    {0.28f, 0.19f, -0.3f}},
                   kWhite);
  });
}

void PowerGlove(MeshBuilder& b) {
  b.Lathe({{0, 0}, {0.25f, 0}, {0.2f, 0.2f}}, kWhite, {.sides = 8});
  b.RoundBox({0.54f, 0.46f, 0.42f}, 0.14f, Palette::kSun, {.at = {0, 0.4f, 0}});
  // The thumb is on one side only, so the glove is not symmetrical.
  b.Ball({0.12f, 0.18f, 0.13f}, Palette::kSun,
         {.at = {0.3f, 0.36f, 0.05f}, .turn = {0, 0, -25}, .sides = 6});
  for (const float x : {-0.17f, 0.0f, 0.17f}) {
    b.Ball({0.11f, 0.15f, 0.17f}, Palette::kSun, {.at = {x, 0.61f, 0}, .sides = 6});
  }
  // The star lies 0.01 in front of the fist, whose front face is at 0.21.
  b.Polygon(StarOutline(5, 0.17f, 0.08f), Palette::kCoral,
            {.at = {0, 0.4f, 0.22f}, .turn = {-90, 180, 0}});
}

}  // namespace tide::attire
