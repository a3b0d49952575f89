/*
 * Works out the bounds and wave flags once, at construction, then hands out flattened or inverted
 * copies. Positions and Indices walk the chunks in the same order and skip the same ones, which
 * keeps their numbering in step.
 */
#include "engine/render/mesh.h"

namespace tide {
namespace {

bool Visible(const MeshChunk& chunk) { return chunk.kind != MeshChunk::Kind::kShadow; }

}  // namespace

Mesh::Mesh(std::vector<MeshChunk> chunks) : chunks_(std::move(chunks)) {
  for (MeshChunk& chunk : chunks_) {
    for (const MeshVertex& vertex : chunk.vertices) {
      // Both ends of the swing go in, so that culling by these bounds holds at any moment of the
      // wave.
      chunk.bounds.Include(vertex.position + vertex.wave.reach);
      chunk.bounds.Include(vertex.position - vertex.wave.reach);
      chunk.waves |= vertex.wave.reach != Vec3(0);
      if (Visible(chunk)) bounds_.Include(vertex.position);
    }
  }
}

int Mesh::TriangleCount() const { return static_cast<int>(Indices().size() / 3); }

std::vector<Vec3> Mesh::Positions() const {
  std::vector<Vec3> positions;
  for (const MeshChunk& chunk : chunks_) {
    if (!Visible(chunk)) continue;
    for (const MeshVertex& vertex : chunk.vertices) positions.push_back(vertex.position);
  }
  return positions;
}

std::vector<std::uint32_t> Mesh::Indices() const {
  std::vector<std::uint32_t> indices;
  std::uint32_t first = 0;
  for (const MeshChunk& chunk : chunks_) {
    if (!Visible(chunk)) continue;
    for (const std::uint32_t index : chunk.indices) indices.push_back(first + index);
    first += chunk.vertices.size();
  }
  return indices;
}

MeshPtr Mesh::Reversed() const {
  std::vector<MeshChunk> chunks = chunks_;
  for (MeshChunk& chunk : chunks) {
    // Reversing the whole list turns every triangle over as well: 0 1 2, 2 3 0 becomes 0 3 2, 2 1
    // 0.
    std::ranges::reverse(chunk.indices);
    for (MeshVertex& vertex : chunk.vertices) vertex.normal = -vertex.normal;
  }
  return std::make_shared<const Mesh>(std::move(chunks));
}

}  // namespace tide
