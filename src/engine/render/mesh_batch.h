#pragma once

#include <array>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace tide {

// Everything that one camera sees of the meshes, moved, lit and culled here so that it takes three
// draw calls. Software GL pays for every triangle that it is sent, and more than half face away.
class MeshBatch {
 public:
  struct Vertex {
    Vec3 position;                      // in the camera's cube
    std::array<std::uint8_t, 4> color;  // premultiplied
  };

  void Build(const std::vector<MeshInstance>& instances, const Mat4& view_projection,
             const Lighting& lighting);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  // Translucent triangles come far to near, instance by instance.
  const std::vector<std::uint32_t>& Indices(MeshChunk::Kind kind) const {
    return indices_[static_cast<int>(kind)];
  }

 private:
  // A chunk of an instance that is in view.
  struct Piece {
    const MeshInstance* instance;
    const MeshChunk* chunk;
    Mat4 to_cube;
    float depth;
  };

  void AddSurface(const Piece& piece, MeshChunk::Kind kind);
  void AddShadow(const MeshInstance& instance, const MeshChunk& chunk);
  void AddTriangles(const MeshInstance& instance, const MeshChunk& chunk, MeshChunk::Kind kind);

  Lighting lighting_;
  Mat4 shadow_projection_{1};
  std::vector<Vertex> vertices_;
  std::array<std::vector<std::uint32_t>, 3> indices_;
  std::vector<Piece> opaque_;
  std::vector<Piece> translucent_;
};

}  // namespace tide
