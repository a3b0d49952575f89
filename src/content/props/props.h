#pragma once

// The things that dress a stage. Each stands on its origin with its front at -z; boats and
// creatures head along +z.

#include <string_view>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace tide {

struct PropKind {
  std::string_view name;
  void (*model)(MeshBuilder& b, Color color);
  // Of its main part, unless the stage gives another.
  Color color;
  // Of the ground that it takes up.
  float radius;
  // Looks right from any side, and so is turned at random.
  bool spins = false;
};

inline constexpr bool kSpins = true;

const std::vector<PropKind>& PropKinds();

// The families that make up PropKinds.
std::vector<PropKind> Plants();
std::vector<PropKind> Landforms();
std::vector<PropKind> Furnishings();
std::vector<PropKind> Buildings();
std::vector<PropKind> Boats();
std::vector<PropKind> Creatures();

// --- Parts that several of them have

inline constexpr Color kLamplight = Rgb(0xFFE9A0);
// Just above all ground.
inline const Vec3 kOnGround{0, 0.055f, 0};

// A box that stands on `at`.
void Block(MeshBuilder& b, const Vec3& size, Color color, const Vec3& at = Vec3(0));
// A sheet that faces the front.
void Panel(MeshBuilder& b, const Vec2& size, Color color, const Vec3& at);
void PaperLantern(MeshBuilder& b, Color color, const Vec3& at, float radius);
// A glow on the ground about the origin.
void LightPool(MeshBuilder& b, float radius, Color color);
// Foam about something that stands in water.
void Ripple(MeshBuilder& b, const Vec2& radii);
void Flame(MeshBuilder& b, const Vec3& at, float size);
// Puffs that rise from `at`.
void Smoke(MeshBuilder& b, const Vec3& at, float size, Color color);

}  // namespace tide
