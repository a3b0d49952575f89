#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tide {

// The ground that one collider covers.
struct Footprint {
  // Three corners to a triangle; heights are ignored.
  std::vector<Vec3> triangles;
  // In x and z.
  Rect bounds;
  bool floor = false;
  // The same for as long as the rest is the same.
  std::uint64_t hash = 0;
};

// A square of the ground; (0, 0) has its low corner at the origin.
struct Tile {
  static constexpr float kSize = 12;

  int x;
  int z;

  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
  auto operator<=>(const Tile&) const = default;
};

// The tiles whose baking depends on what lies within `bounds`.
std::vector<Tile> TilesTouching(const Rect& bounds);

// Detour's data for one tile, which the caller owns; empty when nothing there is walkable.
std::span<unsigned char> BakeTile(const Tile& tile,
                                  const std::vector<const Footprint*>& footprints);

}  // namespace tide
