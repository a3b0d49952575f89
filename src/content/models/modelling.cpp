/*
 * Holds the helpers that the models share. Model and ModelEach run a modeller on a fresh
 * MeshBuilder and build the mesh, AddPart hangs a mesh on a new child, and the others add shapes
 * to a builder or return outlines for it. A helper that pushes a place also pops it, so the
 * caller's own place stays as it was.
 */
#include "content/models/modelling.h"

#include "content/palette.h"
#include "engine/render/mesh_renderer.h"

namespace tide {

MeshPtr Model(const Modeller& modeller) {
  MeshBuilder b;
  modeller(b);
  return b.Build();
}

std::vector<MeshPtr> ModelEach(int count, const std::function<void(MeshBuilder&, int)>& modeller) {
  std::vector<MeshPtr> meshes;
  meshes.reserve(count);
  for (int i = 0; i < count; ++i) meshes.push_back(Model([&](MeshBuilder& b) { modeller(b, i); }));
  return meshes;
}

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, const Vec3& at) {
  Object& part = parent.AddChild(std::move(name), at);
  // A null mesh still leaves a joint, which gear needs for the limbs it does not cover.
  if (mesh) part.Add<MeshRenderer>(std::move(mesh));
  return part;
}

void ShadowOfBox(MeshBuilder& b, const Vec3& size, const Vec3& at) {
  // The mode stays at kNone afterwards, so a later shape that should cast a shadow must set it
  // again.
  b.Shadows(Shadow::kOnly).Box(size, kWhite, {.at = at}).Shadows(Shadow::kNone);
}

void Slab(MeshBuilder& b, const Vec3& size, Color color, const Vec3& at) {
  // Made as a unit cube, so that four quarter turns give the sides; the push stretches them to
  // `size`.
  b.Push({.at = at, .scale = size}).Quad({1, 1}, color, {.at = kUp});
  b.Around(4, [&](int) { b.Quad({1, 1}, color, {.at = {0, 0.5f, -0.5f}, .turn = kToFront}); });
  b.Pop();
}

void Spot(MeshBuilder& b, float ball_radius, const Vec2& where, const Vec2& radii, Color color,
          int sides) {
  b.Push({.turn = {-where.y, where.x, 0}});
  b.Disc(
      1, color,
      {.at = {0, 0, ball_radius}, .turn = kToBack, .scale = {radii.x, 1, radii.y}, .sides = sides});
  b.Pop();
}

void BulgingEye(MeshBuilder& b, const Vec3& at, float radius, const Vec2& gaze, int sides) {
  b.Push({.at = at, .scale = Vec3(radius)}).Shadows(Shadow::kNone);
  b.Ball(1, kWhite, {.turn = {90 - gaze.y, gaze.x, 0}, .sides = sides});
  // The pupil starts inside the white ball, at 0.95 from its centre, and ends outside it at 1.1.
  b.Lathe({{0.62f, 0.72f}, {0, 1.1f}}, Palette::kInk,
          {.turn = {90 - gaze.y, gaze.x, 0}, .sides = sides});
  b.Pop();
}

void FishBone(MeshBuilder& b, const ShapePlace& place) {
  b.Push(place).Quad({0.6f, 0.06f}, kWhite);
  b.Polygon({{0.22f, -0.19f}, {0.5f, 0}, {0.22f, 0.19f}}, kWhite);
  b.Polygon({{-0.26f, 0}, {-0.48f, 0.18f}, {-0.48f, -0.18f}}, kWhite);
  for (const float x : {-0.12f, 0.07f}) b.Quad({0.07f, 0.38f}, kWhite, {.at = {x, 0, 0}});
  b.Pop();
}

std::vector<Vec2> StarOutline(int points, float outer_radius, float inner_radius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < 2 * points; ++i) {
    // Points and notches take turns, so six points give twelve corners 30 degrees apart, the first
    // at {0, outer_radius}.
    const float angle = kPi * i / points;
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) *
                      (i % 2 ? inner_radius : outer_radius));
  }
  return outline;
}

std::vector<Vec2> FishOutline() {
  return {{0.5f, 0},       {0.33f, 0.2f},    {0.05f, 0.24f},  {-0.25f, 0.06f}, {-0.5f, 0.24f},
          {-0.5f, -0.24f}, {-0.25f, -0.06f}, {0.05f, -0.24f}, {0.33f, -0.2f}};
}

}  // namespace tide
