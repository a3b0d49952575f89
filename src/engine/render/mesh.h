#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tide {

// An axis-aligned box; empty until it is given a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  void Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

// A to-and-fro motion: the vertex is drawn `reach * sin(time + phase)` away from its place.
struct Wave {
  Vec3 reach{0};
  float phase = 0;  // radians
};

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0};  // zero on glowing parts, which the light leaves alone
  Color color;
  Wave wave;
};

// Triangles of one kind that lie close together, and are culled as one. A triangle's front is the
// side from which its corners run clockwise.
struct MeshChunk {
  enum class Kind { kOpaque, kTranslucent, kShadow };

  Kind kind = Kind::kOpaque;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  // Worked out by the mesh.
  Bounds bounds;
  bool waves = false;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

// Vertex-coloured triangles in main memory, with the simple shapes that cast their shadow. Made by
// a MeshBuilder and never changed, so any number of renderers can share one.
class Mesh {
 public:
  explicit Mesh(std::vector<MeshChunk> chunks);

  const std::vector<MeshChunk>& Chunks() const { return chunks_; }

  // These leave out the shadow shapes. Every three indices into Positions() are a triangle.
  const Bounds& GetBounds() const { return bounds_; }
  int TriangleCount() const;
  std::vector<Vec3> Positions() const;
  std::vector<std::uint32_t> Indices() const;

  // A copy that is turned inside out.
  MeshPtr Reversed() const;

 private:
  std::vector<MeshChunk> chunks_;
  Bounds bounds_;
};

}  // namespace tide
