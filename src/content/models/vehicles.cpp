/*
 * Models carts and cars out of simple solids and attaches them to scene objects. Tables of styles
 * hold what differs between levels or looks, while Cart and Car hold the shape that these share.
 * BuildCart and BuildCar have the meshes made on their first call and keep them in a static, so
 * that later vehicles reuse them. A car also gets a child figure as its driver.
 */
#include "content/models/vehicles.h"

#include "content/models/figures.h"
#include "content/models/modelling.h"
#include "content/palette.h"
#include "engine/animation/animator.h"

namespace tide {
namespace {

using P = Palette;

// A wheel on either side, with its outer face at `x`.
void Axle(MeshBuilder& b, float x, float z, float radius, Color hub) {
  // The tyre reaches inwards from `x` by this much: a radius of 0.46 at 1.2 spans 0.878 to 1.2.
  // The wheel's middle is as high as its radius, so any size stands on the ground.
  const float width = radius * 0.7f;
  b.Mirrored([&] {
    b.Lathe({{0, -width}, {radius, -width}, {radius, 0}, {radius * 0.55f, 0.02f, hub}, {0, 0.05f}},
            P::kInk, {.at = {x, radius, z}, .turn = kToRight, .sides = 10});
  });
}

// Four low walls about a floor whose middle is `at`.
void Rim(MeshBuilder& b, const Vec3& size, Color color, const Vec3& at) {
  constexpr float kThickness = 0.12f;
  for (const float side : {-0.5f, 0.5f}) {
    // The end walls cover the corners and the side walls fit between them. A floor of 1.58 by 1.12
    // gets end walls 1.7 long and side walls 1 long, and measures 1.7 by 1.24 outside, the same as
    // the cart's body.
    Slab(b, {size.x + kThickness, size.y, kThickness}, color, at + kForward * (side * size.z));
    Slab(b, {kThickness, size.y, size.z - kThickness}, color, at + kRight * (side * size.x));
  }
}

struct CartStyle {
  Color body;
  Color rim;
  Color metal;
  float wheel_radius;
};

constexpr CartStyle kCarts[kCartLevels] = {
    {P::kDeck, P::kBrown, P::kSlate, 0.26f}, {P::kTeal, kWhite, P::kSlate, 0.28f},
    {P::kBlue, kWhite, P::kSteel, 0.3f},     {P::kCoral, kWhite, P::kSteel, 0.32f},
    {P::kPurple, P::kSun, P::kSteel, 0.34f}, {P::kSun, P::kCoral, P::kSun, 0.36f}};

// Each level keeps the trimmings of those before it.
void CartTrimmings(MeshBuilder& b, int level, const CartStyle& style) {
  b.Mirrored([&] {
    if (level >= 2) {
      b.Push().Glow();
      b.Dome(Vec3(0.15f), P::kTiles, {.at = {0.5f, 0.56f, 2.1f}, .turn = kToBack, .sides = 6})
          .Pop();
    }
    if (level >= 4) {
      b.Prism({{0, 0.4f}, {0, -0.4f}, {0.4f, -0.7f}, {0.32f, -0.2f}}, 0.08f, style.rim,
              {.at = {0.85f, 0.76f, 1.5f}, .turn = {0, 0, 25}});
    }
  });
  if (level >= 3) {
    b.Push({.at = {-0.8f, 0.75f, 2.05f}}).Cylinder(0.035f, 1.2f, style.metal, {.sides = 4});
    // Set after the pole, which stays stiff. The sway grows with x: nothing at the pole, where the
    // blade's x is 0, and 0.125 at its tip, where x is -0.5.
    b.Waves([](const Vec3& at) { return Wave{kForward * (0.25f * at.x), 0}; });
    b.Blade({{0, 1.2f, 0}, {0, 0.8f, 0}, {-0.5f, 1, -0.35f}}, style.body).Pop();
  }
  if (level >= 5) {
    b.Prism(StarOutline(5, 0.32f, 0.16f), 0.1f, kWhite,
            {.at = {0, 0.68f, 2.14f}, .turn = {-90, 180, 0}});
  }
}

void Cart(MeshBuilder& b, int level) {
  const CartStyle& style = kCarts[level];
  ShadowOfBox(b, {1.7f, 0.6f, 1.2f}, kCartBed - kUp * 0.3f);
  // The drop of 0.2 is half the height, so the top of the body meets kCartBed, where the pile
  // rests.
  b.RoundBox({1.7f, 0.4f, 1.24f}, 0.12f, style.body, {.at = kCartBed - kUp * 0.2f});
  Rim(b, {1.58f, 0.18f, 1.12f}, style.rim, kCartBed - kUp * 0.06f);
  for (const float z : {-0.36f, 0.36f})
    Axle(b, 0.95f, kCartBed.z + z, style.wheel_radius, style.rim);
  b.Mirrored([&] { b.Rod({0.55f, 0.6f, 0.95f}, {0.55f, 1.06f, 0.6f}, 0.055f, style.metal, 5); });
  b.Rod({-0.64f, 1.06f, 0.6f}, {0.64f, 1.06f, 0.6f}, 0.07f, style.metal, 6);
  CartTrimmings(b, level, style);
}

struct CarStyle {
  Color paint;
  Color trim;
  int driver;
};

// The last driver is counted back from kCustomerLooks, so it remains the last look when the number
// changes.
constexpr CarStyle kCars[kCarLooks] = {{P::kCoral, kWhite, 0},
                                       {P::kBlue, kWhite, 3},
                                       {P::kMoney, P::kTiles, 2},
                                       {P::kSun, P::kPurple, kCustomerLooks - 1}};

// An open pick-up, so that both the driver and the load are seen.
void Car(MeshBuilder& b, int look) {
  const CarStyle& style = kCars[look];
  b.RoundBox({2.2f, 0.9f, 4.1f}, 0.28f, style.paint, {.at = {0, 0.78f, 0}}).Shadows(Shadow::kNone);
  for (const float z : {-1.25f, 1.25f}) Axle(b, 1.2f, z, 0.46f, style.trim);
  for (const float z : {-2.02f, 2.02f}) b.Box({2, 0.22f, 0.2f}, P::kSteel, {.at = {0, 0.5f, z}});

  // The body's top is at 0.78 + 0.45 = 1.23. The flat pieces lie at 1.24, clear of the paint, so
  // that the two do not flicker.
  b.Quad({1.6f, 1.1f}, style.paint.Shaded(0.7f), {.at = kCarBed - kUp * 0.01f});
  Rim(b, {1.7f, 0.26f, 1.2f}, style.trim, kCarBed - kUp * 0.1f);
  b.RoundQuad({1.6f, 1.3f}, 0.25f, P::kInk, {.at = {0, 1.24f, 0.15f}, .sides = 8});
  b.RoundBox({1.4f, 0.6f, 0.25f}, 0.1f, P::kBrown, {.at = {0, 1.4f, -0.48f}});
  b.Quad({0.5f, 0.85f}, style.trim, {.at = {0, 1.24f, 1.36f}});

  b.Push({.at = {0, 1.45f, 0.92f}, .turn = {-25, 0, 0}}).Box({1.8f, 0.62f, 0.1f}, style.trim);
  // Thicker than its frame, 0.13 against 0.1, so that the glass stands out by 0.015 on both faces.
  b.Box({1.56f, 0.42f, 0.13f}, P::kGlass).Pop();
  b.Glow().Mirrored([&] {
    b.Dome({0.22f, 0.12f, 0.2f}, P::kTiles,
           {.at = {0.6f, 0.86f, 2.03f}, .turn = kToBack, .sides = 8});
    b.Quad({0.36f, 0.18f}, P::kOrange, {.at = {0.6f, 0.82f, -2.06f}, .turn = kToFront});
  });
}

}  // namespace

void BuildCart(Object& cart, int level) {
  static const auto meshes = ModelEach(kCartLevels, Cart);
  AddPart(cart, "body", meshes.at(level));
}

void BuildCar(Object& car, int look) {
  static const auto meshes = ModelEach(kCarLooks, Car);
  AddPart(car, "body", meshes.at(look));
  Object& driver = car.AddChild("driver", {0, 0.42f, 0.05f});
  driver.SetLocalScale(Vec3(0.88f));
  // Has to come before the animator is asked for below, as nothing else here gives the driver one.
  BuildCustomerFigure(driver, kCars[look].driver);
  driver.Get<Animator>().Play("STATE_SIT");
}

}  // namespace tide
