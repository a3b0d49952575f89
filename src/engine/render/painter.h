#pragma once

#include <unordered_map>

#include "engine/render/gl_objects.h"
#include "engine/render/mesh_batch.h"
#include "engine/render/scene_renderer.h"

namespace tide {

// Sends batches and quads to whatever framebuffer is bound, and keeps the GPU's copy of each
// texture that it meets.
class Painter {
 public:
  Painter();

  // Starts the count anew, and frees the copies of textures that have died.
  void BeginFrame();
  const RenderStats& Stats() const { return stats_; }

  void PaintMeshes(const MeshBatch& batch, const Mat4& transform);
  void PaintQuads(const QuadList& quads, const Mat4& transform, bool depth_test);
  // Covers the viewport with `picture`.
  void PaintPicture(const GlTexture& picture);

  // The copy of `texture`, brought up to date.
  GlTexture& Upload(Texture& texture);

 private:
  struct Copy {
    explicit Copy(Texture& texture) : source(texture), gl(texture.Width(), texture.Height()) {}

    Ref<Texture> source;
    GlTexture gl;
  };

  void Draw(GlStream& stream, std::span<const std::uint32_t> indices);
  void DrawQuads(int first, int count);

  GlProgram mesh_program_;
  GlProgram quad_program_;
  GlStream mesh_stream_;
  GlStream quad_stream_;
  std::vector<std::uint32_t> quad_indices_;
  std::unordered_map<const Texture*, Copy> copies_;
  RenderStats stats_;
};

}  // namespace tide
