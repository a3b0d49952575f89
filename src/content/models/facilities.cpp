/*
 * Models the furniture and fittings of the shop from simple solids and flat sheets. The helpers at
 * the top draw one part each into a MeshBuilder, in the frame that is current, and pop what they
 * push; the public functions combine them in the theme's colours and return the built mesh. Sheets
 * lie a hundredth or two off the surface beneath, so that they do not flicker against it. Simple
 * boxes or cones often throw the shadow for a detailed shape, with shadows turned off for the
 * small parts.
 */
#include "content/models/facilities.h"

#include "content/models/modelling.h"

namespace tide {
namespace {

using P = Palette;

// A sheet on a wall that faces the customers.
ShapePlace OnFront(const Vec3& at, float scale = 1) {
  // Sheets are drawn lying flat and face up; the turn stands them up to face -z. A smaller z is
  // thus nearer the customers, which is how layers on a front are ordered.
  return {.at = at, .turn = kToFront, .scale = Vec3(scale)};
}

// Stripes side by side on the sheet at `place`, starting and ending with `even` if `count` is odd.
void Stripes(MeshBuilder& b, const Vec2& size, int count, Color even, Color odd,
             const ShapePlace& place) {
  // `count` must be above 0.
  const float width = size.x / count;
  b.Push(place);
  for (int i = 0; i < count; ++i) {
    // The middle of stripe i, with the row centred on the sheet. A width of 2 in 5 stripes gives
    // 0.4 each, with middles at -0.8, -0.4, 0, 0.4 and 0.8.
    b.Quad({width, size.y}, i % 2 ? odd : even, {.at = {(i + 0.5f) * width - size.x / 2, 0, 0}});
  }
  b.Pop();
}

// A striped cloth with a scalloped hem that hangs from `at`.
void Valance(MeshBuilder& b, const Theme& theme, float width, int count, const Vec3& at) {
  // Half the width of one scallop. The counter's 5.85 in 9 scallops gives 0.325, and the first
  // middle falls at 0.325 - 2.925 = -2.6.
  const float half = width / count / 2;
  // A turn of -90 would hang the cloth straight down. At -72 the hem, 0.5 along the cloth, ends
  // 0.48 below `at` and 0.15 further out towards the customers.
  b.Push({.at = at, .turn = {-72, 0, 0}});
  for (int i = 0; i < count; ++i) {
    b.Polygon({{-half, 0},
               {-half, -0.36f},
               {-half / 2, -0.5f},
               {half / 2, -0.5f},
               {half, -0.36f},
               {half, 0}},
              i % 2 ? theme.trim : theme.accent, {.at = {(2 * i + 1) * half - width / 2, 0, 0}});
  }
  b.Pop();
}

// A round sign with the shop's fish on it.
void Emblem(MeshBuilder& b, Color ground, Color fish, const ShapePlace& place) {
  b.Push(place).Disc(0.5f, ground, {.sides = 12});
  b.Polygon(FishOutline(), fish, {.at = {0, 0.02f, 0}, .scale = Vec3(0.78f)}).Pop();
}

// A cabinet of `size` whose top overhangs it.
void Cabinet(MeshBuilder& b, const Vec3& size, Color body, Color top) {
  // The thickness of the top, which is taken out of size.y, so the surface ends up at exactly
  // size.y. The body is 0.12 smaller on each side, so anything laid on its front goes just beyond
  // z = 0.12 - size.z / 2.
  constexpr float kTop = 0.2f;
  b.Push();
  ShadowOfBox(b, size, {0, size.y / 2, 0});
  b.Box({size.x - 0.24f, size.y - kTop, size.z - 0.24f}, body.Shaded(0.85f),
        {.at = {0, (size.y - kTop) / 2, 0}, .top = body});
  b.RoundBox({size.x, kTop, size.z}, 0.08f, top, {.at = {0, size.y - kTop / 2, 0}}).Pop();
}

void Till(MeshBuilder& b, Color color, const Vec3& at) {
  b.Push({.at = at}).Shadows(Shadow::kNone);
  b.RoundBox({1, 0.36f, 0.8f}, 0.08f, color, {.at = {0, 0.18f, 0}});
  for (const float z : {0.05f, 0.23f}) {
    Stripes(b, {0.7f, 0.12f}, 5, kWhite, color, {.at = {0, 0.37f, z}});
  }
  b.Push({.at = {0, 0.55f, -0.24f}, .turn = {25, 0, 0}}).Box({0.7f, 0.42f, 0.12f}, P::kInk);
  // The screen sits 0.01 in front of its casing, whose front is at -0.06. The two pops close the
  // tilted screen and then the till itself.
  b.Glow().Quad({0.56f, 0.28f}, P::kShallows, OnFront({0, 0, -0.07f})).Pop().Pop();
}

// Shared by the counter and the drive-thru, so that goods and till have the same places on both.
void SalesDesk(MeshBuilder& b, const Theme& theme) {
  Cabinet(b, {6, 1.2f, 1.6f}, theme.main, theme.trim);
  b.RoundQuad({1.6f, 1.2f}, 0.2f, theme.wood, {.at = {-2, 1.21f, 0}, .sides = 8});
  Till(b, P::kSlate, {1.5f, 1.2f, 0});
}

void PottedPlant(MeshBuilder& b, Color pot, const Vec3& at, float scale) {
  b.Push({.at = at, .scale = Vec3(scale)});
  b.Lathe({{0.3f, 0}, {0.44f, 0.62f}, {0.34f, 0.62f, P::kBrown}, {0, 0.58f}}, pot, {.sides = 8});
  // Sway is set after the pot, so only the leaves move. Long and short leaves take turns; an even
  // number keeps that up all the way round.
  b.Sway(0.05f, 1.6f).Around(6, [&](int leaf) {
    const float height = leaf % 2 ? 1.7f : 1.3f;
    b.Blade({{0, 0.55f, 0},
             {-0.24f, height - 0.25f, 0.3f},
             {0, height, 0.7f},
             {0.24f, height - 0.25f, 0.3f}},
            leaf % 2 ? P::kGrass : P::kLeaf);
  });
  b.Pop();
}

void Chair(MeshBuilder& b, Color seat, Color frame) {
  b.Push();
  // One low box casts the shadow of the seat and legs. It ends at 0.6, so casting is switched on
  // again for the back above it.
  ShadowOfBox(b, {0.9f, 0.5f, 0.9f}, {0, 0.35f, 0});
  b.RoundBox({1, 0.2f, 0.95f}, 0.09f, seat, {.at = {0, 0.5f, 0}});
  b.Mirrored([&] {
    for (const float z : {-0.36f, 0.34f}) Slab(b, {0.13f, 0.42f, 0.13f}, frame, {0.36f, 0, z});
  });
  b.Shadows(Shadow::kCast);
  b.RoundBox({1, 0.8f, 0.18f}, 0.09f, seat, {.at = {0, 0.95f, -0.52f}, .turn = {-8, 0, 0}}).Pop();
}

void OpenBox(MeshBuilder& b, Color card) {
  // The height is that of the packing bench's top, so change both together, along with
  // kPackingBoxPlaces, whose goods rest just above the box's floor.
  b.Push({.at = {0, 1.1f, 0}}).Shadows(Shadow::kNone);
  b.Quad({2.3f, 1.66f}, card.Shaded(0.72f), {.at = {0, 0.04f, 0}});
  for (const float z : {-0.83f, 0.83f}) Slab(b, {2.36f, 0.3f, 0.06f}, card, {0, 0, z});
  b.Mirrored([&] {
    Slab(b, {0.06f, 0.3f, 1.66f}, card, {1.15f, 0, 0});
    b.Box({0.42f, 0.04f, 1.66f}, card, {.at = {1.35f, 0.38f, 0}, .turn = {0, 0, 25}});
  });
  b.Pop();
}

void ControlPanel(MeshBuilder& b, const Theme& theme, const Vec3& at) {
  // From here on y points out of the wall and z up it, so the 0.02 and 0.04 below are layers and
  // not heights.
  b.Push(OnFront(at)).RoundQuad({2.3f, 0.95f}, 0.2f, theme.trim, {.sides = 8});
  b.Disc(0.4f, P::kInk, {.at = {-0.62f, 0.02f, 0}, .sides = 12}).Glow();
  b.Quad({0.95f, 0.2f}, P::kSlate, {.at = {0.48f, 0.02f, -0.22f}});
  const Color lamps[] = {P::kCoral, P::kSun, P::kMoney};
  for (int i = 0; i < 3; ++i) {
    b.Disc(0.14f, lamps[i], {.at = {0.14f + 0.34f * i, 0.02f, 0.17f}, .sides = 8});
  }
  // The push keeps the drift to this one sheet. A shift of 0.32 plus half the sheet's width, 0.1,
  // makes 0.42, which stays within the slot's half width of 0.475.
  b.Push().Drift({0.32f, 0, 0}).Quad({0.2f, 0.28f}, P::kSun, {.at = {0.48f, 0.04f, -0.22f}}).Pop();
  Emblem(b, P::kShallows, P::kOrange, {.at = {-0.62f, 0.04f, 0}, .scale = Vec3(0.66f)});
  b.Pop();
}

void Bookcase(MeshBuilder& b, const Theme& theme, const Vec3& at) {
  b.Push({.at = at}).RoundBox({1.5f, 2, 0.7f}, 0.06f, theme.wood, {.at = kUp});
  for (const float y : {0.45f, 1.05f, 1.62f}) {
    b.Quad({1.26f, 0.48f}, theme.wood.Shaded(0.55f), OnFront({0, y, -0.36f}));
    // The stripes are the books. The tests on y give each shelf its own look: the lowest is accent
    // and trim, the middle one accent and main, the highest sun and main. The lowest row leans to
    // one side and the upper two to the other.
    Stripes(b, {0.9f, 0.38f}, 5, y > 1.5f ? P::kSun : theme.accent, y < 1 ? theme.trim : theme.main,
            OnFront({y > 1 ? -0.14f : 0.14f, y - 0.05f, -0.38f}));
  }
  b.Pop();
}

void WaterCooler(MeshBuilder& b, const Theme& theme, const Vec3& at) {
  b.Push({.at = at}).RoundBox({0.8f, 1.2f, 0.7f}, 0.08f, theme.trim, {.at = {0, 0.6f, 0}});
  b.Quad({0.44f, 0.36f}, P::kSlate, OnFront({0, 0.8f, -0.36f}));
  b.Lathe({{0.15f, 1.2f}, {0.36f, 1.36f}, {0.36f, 1.85f}, {0, 1.98f}}, P::kSea, {.sides = 8}).Pop();
}

}  // namespace

MeshPtr CounterMesh(const Theme& theme) {
  MeshBuilder b;
  SalesDesk(b, theme);
  // Nine scallops, an odd number, so both ends have the accent colour. The cloth hangs from the
  // edge of the overhanging top, at z = -0.8.
  Valance(b, theme, 5.85f, 9, {0, 1.06f, -0.8f});
  b.Shadows(Shadow::kNone).Dome(Vec3(0.2f), P::kSun, {.at = {2.5f, 1.2f, -0.3f}, .sides = 8});
  return b.Build();
}

MeshPtr DriveThruMesh(const Theme& theme) {
  MeshBuilder b;
  SalesDesk(b, theme);
  // Drawn once for each long side. The 5.76 is the width of the cabinet's body, 6 less its inset
  // of 0.24, and 13 stripes start and end in the same colour.
  for (const float turn : {0.0f, 180.0f}) {
    b.Push({.turn = {0, turn, 0}});
    Stripes(b, {5.76f, 0.4f}, 13, P::kSun, P::kInk, OnFront({0, 0.3f, -0.7f}));
    b.Pop();
  }
  // A sign with a car on it.
  b.Cylinder(0.07f, 1.2f, P::kSteel, {.at = {2.6f, 1.2f, 0.3f}, .sides = 6});
  b.Push({.at = {2.6f, 2.7f, 0.25f}, .turn = {-70, 0, 0}});
  // This push and the one before stay open for the car and its wheels. Pop both before adding
  // anything that does not belong to the sign.
  b.Cylinder(0.62f, 0.12f, theme.accent, {.sides = 12}).Push({.at = {0, 0.14f, 0}});
  b.Polygon({{-0.45f, -0.16f},
             {0.45f, -0.16f},
             {0.45f, 0.04f},
             {0.24f, 0.08f},
             {0.12f, 0.28f},
             {-0.26f, 0.28f},
             {-0.45f, 0.04f}},
            kWhite);
  b.Mirrored([&] { b.Disc(0.12f, P::kInk, {.at = {0.24f, 0.02f, -0.17f}, .sides = 6}); });
  return b.Build();
}

MeshPtr PackingBenchMesh(const Theme& theme) {
  MeshBuilder b;
  Cabinet(b, {7, 1.1f, 1.8f}, theme.main, theme.trim);
  for (const float x : {-2.3f, 0.0f, 2.3f}) {
    // The body's front is at z = -0.78, so the panels lie at -0.79 and their handles at -0.81.
    b.Quad({1.9f, 0.5f}, theme.wood, OnFront({x, 0.42f, -0.79f}));
    b.Quad({0.6f, 0.1f}, theme.trim, OnFront({x, 0.45f, -0.81f}));
  }
  b.RoundQuad({1.5f, 1.3f}, 0.2f, theme.wood, {.at = {-2.6f, 1.11f, 0}, .sides = 8});
  b.RoundQuad({1.5f, 1.3f}, 0.2f, theme.accent, {.at = {2.6f, 1.11f, 0}, .sides = 8});
  OpenBox(b, P::kDeck);
  return b.Build();
}

MeshPtr MachineMesh(const Theme& theme) {
  MeshBuilder b;
  b.RoundBox({2.9f, 1.6f, 2.5f}, 0.28f, theme.main, {.at = {0, 0.95f, 0}});
  // The outline climbs the outside to the rim at 2.6, then turns inwards and down to a dark floor
  // at 2.15, so the hopper looks hollow from above.
  b.Lathe({{0.66f, 1.7f},
           {0.7f, 1.95f},
           {1.08f, 2.42f, theme.accent},
           {1.14f, 2.6f},
           {0.94f, 2.6f, P::kSlate},
           {0.55f, 2.15f, P::kInk},
           {0, 2.15f}},
          P::kSteel, {.sides = 14});
  b.Shadows(Shadow::kNone).RoundBox({3, 0.3f, 2.6f}, 0.1f, P::kSlate, {.at = {0, 0.15f, 0}});
  ControlPanel(b, theme, {0, 0.95f, -1.26f});
  b.RoundBox({0.5f, 0.85f, 1.4f}, 0.12f, theme.accent, {.at = {1.45f, 1.15f, 0}});
  // The outlet's housing ends at x = 1.45 + 0.25 = 1.7, so the dark opening lies just outside it.
  b.Quad({0.5f, 1.05f}, P::kInk, {.at = {1.71f, 1.12f, 0}, .turn = kToRight});
  // A valve that bobs.
  b.Push({.at = {-1.05f, 1.65f, -0.85f}}).Drift(kUp * 0.05f);
  b.Lathe({{0.08f, 0}, {0.08f, 0.25f, P::kSun}, {0.2f, 0.3f}, {0, 0.46f}}, P::kSteel, {.sides = 6});
  return b.Build();
}

MeshPtr MachineTrayMesh(const Theme& theme) {
  MeshBuilder b;
  Cabinet(b, {2.6f, 0.78f, 2}, theme.main, P::kSteel);
  Stripes(b, {2.3f, 1.5f}, 9, P::kSlate, P::kSlate.Shaded(1.2f), {.at = {0, 0.795f, 0}});
  return b.Build();
}

MeshPtr TableMesh(const Theme& theme) {
  MeshBuilder b;
  // A plain disc that only casts a shadow stands in for the foot and top, which cast none.
  b.Shadows(Shadow::kOnly).Cylinder(1.1f, 0.1f, kWhite, {.at = kUp, .sides = 16});
  b.Shadows(Shadow::kNone).Lathe({{0.55f, 0}, {0.14f, 0.18f}, {0.14f, 1}}, P::kSlate, {.sides = 8});
  b.Lathe({{1.08f, 0.92f}, {1.1f, 1.04f}, {1.03f, 1.1f}, {0, 1.1f}}, theme.trim, {.sides = 18});
  b.Disc(0.82f, theme.accent, {.at = {0, 1.105f, 0}, .sides = 18});
  // The smaller disc leaves a ring of accent colour 0.1 wide around it. The heights 1.1, 1.105 and
  // 1.112 must keep this order.
  b.Disc(0.72f, Lerp(theme.accent, theme.trim, 0.75f), {.at = {0, 1.112f, 0}, .sides = 18});
  return b.Build();
}

MeshPtr ChairMesh(const Theme& theme) {
  return Model([&](MeshBuilder& b) { Chair(b, theme.main, theme.trim); });
}

MeshPtr DustBinMesh(const Theme& theme) {
  MeshBuilder b;
  b.Shadows(Shadow::kOnly).Cone(0.62f, 0.8f, 1.6f, kWhite, {.sides = 12}).Shadows(Shadow::kNone);
  b.Lathe({{0.6f, 0},
           {0.73f, 1.3f, theme.trim},
           {0.82f, 1.34f},
           {0.8f, 1.6f},
           {0.62f, 1.6f, P::kLeaf.Shaded(0.5f)},
           {0.5f, 1.15f, P::kInk},
           {0, 1.15f}},
          P::kLeaf, {.sides = 14});
  // The bin widens by 0.13 over a height of 1.3, about 6 degrees, hence -96 instead of -90 to lay
  // the bones along its side. At y = 0.68 the wall is 0.67 out, just behind them.
  FishBone(b, {.at = {0, 0.68f, -0.7f}, .turn = {-96, 0, 0}, .scale = {0.8f, 1, 1}});
  return b.Build();
}

MeshPtr OfficeDeskMesh(const Theme& theme) {
  MeshBuilder b;
  Cabinet(b, {3.6f, 1.1f, 1.6f}, theme.main, theme.wood);
  Emblem(b, theme.trim, theme.accent, OnFront({0, 0.42f, -0.7f}, 0.7f));
  // A chair is made for someone facing +z, so it is turned round for an officer who faces the
  // customers.
  Chair(b.Push({.at = kOfficerSeat, .turn = {0, 180, 0}}), P::kSlate, P::kSteel);
  // The pop leaves the chair's frame before the next push moves the origin to the desk's top;
  // without it the laptop, papers and mug would end up by the chair, the wrong way round.
  b.Pop().Push({.at = {0, 1.1f, 0}}).Shadows(Shadow::kNone);
  // A laptop, papers and a mug.
  Slab(b, {1.1f, 0.06f, 0.7f}, P::kSlate, {0, 0, 0.35f});
  b.Push({.at = {0, 0.28f, -0.1f}, .turn = {-20, 0, 0}}).Box({1.1f, 0.62f, 0.07f}, P::kSteel);
  b.Polygon(FishOutline(), kWhite, OnFront({0, 0, -0.05f}, 0.45f)).Pop();
  b.Box({0.6f, 0.16f, 0.8f}, kWhite, {.at = {-1.2f, 0.08f, 0}, .turn = {0, 12, 0}});
  b.Lathe({{0.16f, 0}, {0.19f, 0.32f}, {0.13f, 0.32f, P::kBrown}, {0, 0.3f}}, theme.accent,
          {.at = {1.15f, 0, 0.1f}, .sides = 8});
  return b.Build();
}

MeshPtr OfficeDecorationMesh(const Theme& theme, int variant) {
  MeshBuilder b;
  // Any variant other than 0 gets the accent rug and, below, the second set of furniture.
  const Color rug = variant == 0 ? theme.main : theme.accent;
  b.RoundQuad({6, 5}, 0.5f, rug, {.at = {0, 0.04f, 0}});
  b.RoundQuad({5.5f, 4.5f}, 0.35f, theme.trim, {.at = {0, 0.05f, 0}});
  b.RoundQuad({5.3f, 4.3f}, 0.3f, Lerp(rug, theme.trim, 0.55f), {.at = {0, 0.06f, 0}});
  if (variant == 0) {
    Bookcase(b, theme, {-2.1f, 0, 2});
    PottedPlant(b, theme.accent, {2.3f, 0, 1.9f}, 1.1f);
  } else {
    PottedPlant(b, theme.main, {-2.3f, 0, 1.9f}, 1.1f);
    WaterCooler(b, theme, {2.3f, 0, 1.95f});
  }
  return b.Build();
}

MeshPtr GateMesh(const Theme& theme) {
  MeshBuilder b;
  b.Mirrored([&] {
    b.Push({.at = {2.4f, 0, 0}});
    ShadowOfBox(b, {0.55f, 2.4f, 0.55f}, {0, 1.2f, 0});
    b.Lathe({{0.42f, 0},
             {0.4f, 0.35f},
             {0.29f, 0.4f, theme.trim},
             {0.29f, 0.85f, theme.accent},
             {0.29f, 1.25f, theme.trim},
             {0.29f, 1.75f, theme.main},
             {0.42f, 1.9f},
             {0, 2}},
            theme.main, {.sides = 10});
    // The ball's lowest point is at 1.91, so it sinks a little into the post's top at 2 and leaves
    // no gap.
    b.Ball(0.34f, P::kSun, {.at = {0, 2.25f, 0}, .sides = 10}).Pop();
  });
  b.RoundQuad({3.8f, 2.2f}, 0.35f, theme.trim, {.at = {0, 0.05f, 0}});
  b.RoundQuad({3.5f, 1.9f}, 0.25f, theme.accent, {.at = {0, 0.06f, 0}});
  b.Polygon(FishOutline(), theme.trim, {.at = {0, 0.07f, 0}, .scale = Vec3(2)});
  return b.Build();
}

MeshPtr DoorWingMesh(const Theme& theme) {
  MeshBuilder b;
  // Centred at x = 1.1, half its length, which puts the edge on the origin where the wing is
  // hinged.
  b.RoundBox({2.2f, 1.2f, 0.18f}, 0.08f, theme.main, {.at = {1.1f, 0.8f, 0}});
  b.Shadows(Shadow::kNone)
      .RoundBox({2.2f, 0.18f, 0.3f}, 0.08f, theme.trim, {.at = {1.1f, 1.45f, 0}});
  // Around turns about the current origin, so the push to the wing's middle comes first. The two
  // copies, half a turn apart, give both faces the same sign.
  b.Push({.at = {1.1f, 0.8f, 0}}).Around(2, [&](int) {
    b.Disc(0.44f, theme.trim, OnFront({0, 0, -0.1f}));
    Emblem(b, P::kGlass, theme.accent, OnFront({0, 0, -0.12f}, 0.68f));
  });
  return b.Build();
}

MeshPtr BaitHutMesh(const Theme& theme) {
  MeshBuilder b;
  b.Box({2.6f, 2.1f, 1.6f}, theme.wood, {.at = {0, 1.05f, 0}});
  Stripes(b, {2.6f, 2.1f}, 7, theme.wood, theme.wood.Shaded(0.88f), OnFront({0, 1.05f, -0.81f}));
  b.Quad({1.3f, 0.75f}, P::kInk, OnFront({-0.4f, 1.2f, -0.83f}));
  Slab(b, {1.6f, 0.12f, 0.3f}, theme.trim, {-0.4f, 0.72f, -0.9f});
  // The roof's cross-section is 2 wide and 0.75 high, extruded over the hut's length of 3.
  b.Prism({{-1, 0}, {1, 0}, {0, 0.75f}}, 3, theme.main,
          {.at = {-1.5f, 2.1f, 0}, .turn = {-90, -90, 0}});
  // Follows the front slope: 0.75 up over 1 in depth is 36.9 degrees and 1.25 long. Its middle
  // would be at y = 2.475, z = -0.5, and is moved slightly outwards. Work these out again if the
  // roof changes.
  Stripes(b, {3, 1.25f}, 7, theme.accent, theme.trim,
          {.at = {0, 2.49f, -0.51f}, .turn = {-36.9f, 0, 0}});
  // The same width, count and colours as the stripes on the roof, so each scallop continues one of
  // them.
  Valance(b, theme, 3, 7, {0, 2.12f, -1.01f});
  b.Shadows(Shadow::kNone);
  b.Torus(0.28f, 0.11f, theme.accent, {.at = {0.82f, 0.9f, -0.88f}, .turn = kToFront, .sides = 8});
  b.Prism(FishOutline(), 0.12f, P::kSun,
          {.at = {0, 3.15f, 0.05f}, .turn = {-75, 0, 0}, .scale = Vec3(1.6f)});
  return b.Build();
}

MeshPtr BarrierMesh() {
  MeshBuilder b;
  b.Mirrored([&] {
    b.Box({0.16f, 1.15f, 0.16f}, P::kSteel, {.at = {0.75f, 0.575f, 0}});
    Slab(b, {0.26f, 0.12f, 0.7f}, P::kSlate, {0.75f, 0, 0});
  });
  b.Push({.at = {0, 0.82f, 0}}).Box({2, 0.44f, 0.2f}, kWhite);
  Stripes(b, {2, 0.2f}, 5, P::kCoral, kWhite, {.at = {0, 0.23f, 0}});
  // Only the front and back are repeated, as the top stripes above need no copy. Five stripes read
  // the same from either end, so the colours meet along the edges.
  b.Around(2, [&](int) { Stripes(b, {2, 0.44f}, 5, P::kCoral, kWhite, OnFront({0, 0, -0.11f})); });
  return b.Build();
}

}  // namespace tide
