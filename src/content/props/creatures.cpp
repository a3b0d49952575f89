/*
 * Models the animals and lists them with their names and colours. They look along +z, and Head and
 * Beak supply the faces. Motion depends on order: Drift, Sway and Waves act on the shapes added
 * after them, so ripples and standing legs come before and whatever moves comes after. Where a
 * wave grows with the distance from the body, the limbs stay joined at their roots while their
 * ends move most.
 */
#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"

namespace tide {
namespace {

using P = Palette;

// A ball with two eyes that look along +z.
void Head(MeshBuilder& b, float radius, Color color, const Vec3& at) {
  // The push moves the origin to the middle of the ball, which is where the eyes are measured
  // from.
  b.Push({.at = at}).Ball(radius, color, {.sides = 8});
  b.Mirrored([&] { Spot(b, radius, {40, 25}, Vec2(radius * 0.18f), P::kInk, 5); }).Pop();
}

void Beak(MeshBuilder& b, float length, Color color, const Vec3& at) {
  // `at` is the base of the beak, which should lie inside the head so that no gap shows.
  b.Cone(0.12f, 0, length, color, {.at = at, .turn = kToBack, .sides = 5});
}

// It flies.
void Gull(MeshBuilder& b, Color color) {
  // From here on the positions are relative to the body, 6 above the ground.
  b.Push({.at = kUp * 6.0f}).Ball({0.22f, 0.2f, 0.55f}, color, {.sides = 6});
  Head(b, 0.2f, color, {0, 0.1f, 0.5f});
  Beak(b, 0.3f, P::kOrange, {0, 0.08f, 0.62f});
  // The lift grows with the square of x: 0 at the body, 0.12 at the joint at 0.7 and 0.53 at the
  // tip at 1.45. Both parts of the wing share the joint's corners, so it stays closed.
  b.Waves([](const Vec3& p) {
     return Wave{kUp * (0.25f * p.x * p.x), 0};
   }).Mirrored([&] {
    b.Blade({{0, 0, 0.3f}, {0.7f, 0.2f, 0.35f}, {0.7f, 0.2f, -0.15f}, {0, 0, -0.25f}}, color);
    b.Blade({{0.7f, 0.2f, 0.35f}, {1.45f, 0.1f, -0.15f}, {0.7f, 0.2f, -0.15f}}, P::kSteel);
  });
  b.Pop();
}

void Duck(MeshBuilder& b, Color color) {
  // Before the drift, so that the rings stay on the water while the duck bobs.
  Ripple(b, {0.65f, 0.9f});
  b.Drift(kUp * 0.04f).Ball({0.42f, 0.35f, 0.62f}, Rgb(0xC9A27E), {.at = kUp * 0.15f, .sides = 8});
  Head(b, 0.28f, color, {0, 0.65f, 0.4f});
  Beak(b, 0.35f, P::kSun, {0, 0.6f, 0.6f});
}

void Wader(MeshBuilder& b, Color color) {
  // The leg is built before the sway starts, so that the foot stands still.
  b.Rod(Vec3(0), kUp * 1.2f, 0.04f, P::kOrange, 4).Sway(0.08f, 2);
  b.Ball({0.36f, 0.34f, 0.62f}, color, {.at = kUp * 1.35f, .sides = 8});
  b.Rod({0, 1.4f, 0.45f}, {0, 2.3f, 0.35f}, 0.09f, color, 5);
  Head(b, 0.21f, color, {0, 2.35f, 0.42f});
  Beak(b, 0.5f, P::kInk, {0, 2.3f, 0.55f});
}

void Turtle(MeshBuilder& b, Color color) {
  constexpr Color kSkin = Rgb(0xA5E08A);
  b.Dome({0.75f, 0.5f, 0.9f}, color, {.sides = 8, .faceted = true, .top = P::kDeck});
  Head(b, 0.3f, kSkin, {0, 0.15f, 1.08f});
  // Sweeps the flippers back and forth, by up to 0.34 at x 1.45, while the shell and the head,
  // already built, keep still.
  b.Waves([](const Vec3& p) {
     return Wave{kForward * (0.16f * p.x * p.x), 0};
   }).Mirrored([&] {
    b.Polygon({{0.4f, 0.7f}, {1.1f, 0.7f}, {1.45f, 0.1f}, {0.5f, 0.2f}}, kSkin,
              {.at = kUp * 0.07f});
    b.Polygon({{0.3f, -0.6f}, {0.7f, -0.4f}, {0.85f, -1.1f}}, kSkin, {.at = kUp * 0.07f});
  });
}

void Alligator(MeshBuilder& b, Color color) {
  // The minimum makes this zero for z above 0, so the head is still. Behind, the swing grows with
  // the square of z, about 0.47 at -2.8, and the phase taken from z bends the tail into a curve.
  b.Waves([](const Vec3& p) { return Wave{kRight * (0.06f * p.z * std::min(p.z, 0.0f)), p.z}; });
  b.Dome({0.65f, 0.45f, 1.3f}, color, {.sides = 10});
  b.Dome({0.36f, 0.28f, 1.3f}, color, {.at = kForward * -1.5f, .sides = 8});
  b.RoundBox({0.75f, 0.6f, 1.5f}, 0.2f, color, {.at = kForward * 1.7f});
  b.Shadows(Shadow::kNone).Mirrored([&] { BulgingEye(b, {0.24f, 0.42f, 1.25f}, 0.18f, {20, 25}); });
  // The spikes run from z 0.5 to -2 and get lower, as the back slopes down to the tail.
  for (int i = 0; i < 6; ++i) {
    b.Cone(0.17f, 0, 0.32f, color.Shaded(0.7f),
           {.at = {0, 0.42f - 0.05f * i, 0.5f - 0.5f * i}, .sides = 4});
  }
}

void Penguin(MeshBuilder& b, Color color) {
  b.Sway(0.14f, 1.5f).Ball({0.46f, 0.62f, 0.42f}, color, {.at = kUp * 0.6f, .sides = 8});
  Head(b, 0.26f, kWhite, {0, 1.25f, 0.14f});
  // A hood: it is larger than the white head but set back, so the face reaches 0.4 forward and the
  // hood only 0.31.
  b.Shadows(Shadow::kNone).Ball(0.33f, color, {.at = {0, 1.28f, -0.02f}, .sides = 8});
  b.Ball({0.36f, 0.48f, 0.3f}, kWhite, {.at = {0, 0.56f, 0.18f}, .sides = 8});
  Beak(b, 0.28f, P::kOrange, {0, 1.2f, 0.34f});
  b.Mirrored([&] {
    b.Blade({{0.36f, 1, 0.15f}, {0.75f, 0.4f, 0}, {0.36f, 0.9f, -0.2f}}, color);
    b.Disc(0.18f, P::kOrange, {.at = {0.2f, 0.1f, 0.35f}, .sides = 5});
  });
}

void Whale(MeshBuilder& b, Color color) {
  Ripple(b, {1.9f, 3});
  // The body is a unit dome stretched to size, so the eyes can be set on a radius of 1. The tail
  // comes after the pop and is in real measures.
  b.Drift(kUp * 0.1f).Push({.at = kUp * -0.15f, .scale = {1.5f, 1.4f, 2.5f}});
  b.Dome(Vec3(1), color, {.sides = 14});
  b.Mirrored([&] { Spot(b, 1, {48, 26}, {0.06f, 0.1f}, P::kInk); }).Pop();
  b.Blade({{0, -0.1f, -2.9f}, {1.2f, 1.3f, -3.9f}, {0, 1, -3.6f}, {-1.2f, 1.3f, -3.9f}}, color);
  Smoke(b, {0, 1.2f, 0.6f}, 0.5f, P::kGlass);
}

}  // namespace

std::vector<PropKind> Creatures() {
  return {{"gull", Gull, kWhite, 0},
          {"duck", Duck, Rgb(0x1E9A6B), 0.8f, kSpins},
          {"wader", Wader, kWhite, 0.6f, kSpins},
          {"turtle", Turtle, Rgb(0x3C9A5A), 1.3f, kSpins},
          {"alligator", Alligator, Rgb(0x6DB544), 2.4f, kSpins},
          {"penguin", Penguin, P::kInk, 0.6f, kSpins},
          {"whale", Whale, Rgb(0x5C7FD1), 3.5f, kSpins}};
}

}  // namespace tide
