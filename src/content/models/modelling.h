#pragma once

// What the models have in common.

#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace tide {

using Modeller = std::function<void(MeshBuilder&)>;
using Shadow = MeshBuilder::Shadow;

// Turns that point a shape's +y somewhere else.
inline const Vec3 kToFront{-90, 0, 0};  // -z, so that an outline reads as (x, y)
inline const Vec3 kToBack{90, 0, 0};
inline const Vec3 kToRight{0, 0, -90};
inline const Vec3 kToCamera{-50, 0, 0};

MeshPtr Model(const Modeller& modeller);
// One mesh for each index below `count`.
std::vector<MeshPtr> ModelEach(int count, const std::function<void(MeshBuilder&, int)>& modeller);
// Adds a child that shows `mesh`.
Object& AddPart(Object& parent, std::string name, MeshPtr mesh, const Vec3& at = Vec3(0));

// Makes a box the only shadow of the group from here on.
void ShadowOfBox(MeshBuilder& b, const Vec3& size, const Vec3& at);
// A box that stands on `at`, without the underside that nobody sees: 10 triangles.
void Slab(MeshBuilder& b, const Vec3& size, Color color, const Vec3& at = Vec3(0));
// An oval painted on a ball about the origin; `where` is degrees right of +z, and degrees up.
void Spot(MeshBuilder& b, float ball_radius, const Vec2& where, const Vec2& radii, Color color,
          int sides = 6);
// A bulging eye whose pupil looks towards `gaze`, given like a spot's place.
void BulgingEye(MeshBuilder& b, const Vec3& at, float radius, const Vec2& gaze, int sides = 6);
// A white sheet, 1 long.
void FishBone(MeshBuilder& b, const ShapePlace& place);

std::vector<Vec2> StarOutline(int points, float outer_radius, float inner_radius);
// The shop's emblem, 1 long and looking along +x.
std::vector<Vec2> FishOutline();

}  // namespace tide
