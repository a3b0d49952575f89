#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace tide {

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Color color;  // multiplies the texture
};

// Unlit, blended, textured quads, drawn in the order added. Neighbours that share a texture are
// drawn in one call. Whoever adds a quad has clipped it already.
struct QuadList {
  struct Run {
    Texture* texture;
    int quads;
  };

  // The corners go round the quad; both sides are drawn. `texture` must live through the frame.
  void Add(Texture& texture, const std::array<QuadVertex, 4>& corners) {
    if (runs.empty() || runs.back().texture != &texture) runs.push_back({&texture, 0});
    ++runs.back().quads;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  }

  void Clear() {
    vertices.clear();
    runs.clear();
  }

  std::vector<QuadVertex> vertices;
  std::vector<Run> runs;
};

}  // namespace tide
