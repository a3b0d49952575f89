/*
 * Turns mesh batches and quad lists into GL draw calls on the bound framebuffer. Both paths fill a
 * vertex stream, set the depth and blend state they need and end in Draw, which also keeps the
 * counts. Textures reach the GPU through Upload, which sends a new texture whole and later only
 * its changed rows. PaintMeshes and PaintQuads turn depth writes back on when they finish, because
 * clearing a depth buffer obeys that mask too.
 */
#include "engine/render/painter.h"

namespace tide {
namespace {

constexpr const char* kMeshVertexShader = R"(
uniform mat4 transform;
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
out vec4 tint;
void main() {
  gl_Position = transform * position;
  tint = color;
})";

constexpr const char* kMeshFragmentShader = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

constexpr const char* kQuadVertexShader = R"(
uniform mat4 transform;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 tint;
void main() {
  gl_Position = transform * position;
  at = uv;
  tint = vec4(color.rgb * color.a, color.a);
})";

constexpr const char* kQuadFragmentShader = R"(
uniform sampler2D picture;
in vec2 at;
in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, at) * tint; })";

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void BlendPremultiplied() {
  glEnable(GL_BLEND);
  // The source is already multiplied by its alpha: half-clear white, 0.5 in all four channels,
  // over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Painter::Painter()
    : mesh_program_(kMeshVertexShader, kMeshFragmentShader),
      quad_program_(kQuadVertexShader, kQuadFragmentShader),
      mesh_stream_(sizeof(MeshBatch::Vertex),
                   {{3, GL_FLOAT, offsetof(MeshBatch::Vertex, position)},
                    {4, GL_UNSIGNED_BYTE, offsetof(MeshBatch::Vertex, color)}}),
      quad_stream_(sizeof(QuadVertex), {{3, GL_FLOAT, offsetof(QuadVertex, position)},
                                        {2, GL_FLOAT, offsetof(QuadVertex, uv)},
                                        {4, GL_FLOAT, offsetof(QuadVertex, color)}}) {
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // A pixel that one shadow has darkened is closed to the others.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  // The mark is set only where the depth test passes as well, so a shadow hidden behind a mesh
  // leaves its pixel open.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Painter::BeginFrame() {
  stats_ = {};
  std::erase_if(copies_, [](const auto& entry) { return !entry.second.source; });
}

void Painter::PaintMeshes(const MeshBatch& batch, const Mat4& transform) {
  mesh_program_.Use(transform);
  mesh_stream_.SetVertices(std::as_bytes(std::span(batch.Vertices())));
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  Draw(mesh_stream_, batch.Indices(MeshChunk::Kind::kOpaque));

  // From here on depth is tested but not written: opaque meshes still hide shadows and see-through
  // shapes, which do not hide each other.
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  // Multiplies what is there by the shadow's colour: 0.7 over 0.5 leaves 0.35.
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  Draw(mesh_stream_, batch.Indices(MeshChunk::Kind::kShadow));
  glDisable(GL_STENCIL_TEST);

  BlendPremultiplied();
  Draw(mesh_stream_, batch.Indices(MeshChunk::Kind::kTranslucent));
  glDepthMask(GL_TRUE);
}

void Painter::PaintQuads(const QuadList& quads, const Mat4& transform, bool depth_test) {
  if (quads.runs.empty()) return;
  quad_program_.Use(transform);
  quad_stream_.SetVertices(std::as_bytes(std::span(quads.vertices)));
  Switch(GL_DEPTH_TEST, depth_test);
  glDepthMask(GL_FALSE);
  BlendPremultiplied();
  int first = 0;
  for (const QuadList::Run& run : quads.runs) {
    Upload(*run.texture).Bind();
    DrawQuads(first, run.quads);
    // Counted in quads: after a run of 3, a run of 2 starts at quad 3, which is vertex 12.
    first += run.quads;
  }
  glDepthMask(GL_TRUE);
}

void Painter::PaintPicture(const GlTexture& picture) {
  const std::array<QuadVertex, 4> corners{
      {{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}}};
  quad_program_.Use(Mat4(1));
  quad_stream_.SetVertices(std::as_bytes(std::span(corners)));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  picture.Bind();
  DrawQuads(0, 1);
}

GlTexture& Painter::Upload(Texture& texture) {
  // A new texture may have been made where one died earlier in this frame.
  const auto old = copies_.find(&texture);
  // The map goes by address, so the dead texture's entry would otherwise pass for the new one's,
  // with the old size.
  if (old != copies_.end() && !old->second.source) copies_.erase(old);

  const auto [entry, is_new] = copies_.try_emplace(&texture, texture);
  Texture::Rows rows = texture.TakeChangedRows();
  // A new copy holds no pixels yet, so it takes every row whatever has changed.
  if (is_new) rows = {0, texture.Height()};
  if (rows.end > rows.begin) {
    entry->second.gl.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, texture.Width(), rows.end - rows.begin,
                    GL_RGBA, GL_UNSIGNED_BYTE, &texture.Pixels()[rows.begin * texture.RowBytes()]);
  }
  return entry->second.gl;
}

void Painter::Draw(GlStream& stream, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  stream.Draw(indices);
  ++stats_.draw_calls;
  stats_.triangles += indices.size() / 3;
}

void Painter::DrawQuads(int first, int count) {
  quad_indices_.clear();
  for (int quad = first; quad < first + count; ++quad) {
    // Two triangles that share a diagonal: quad 2 gives 8, 9, 10 and 8, 10, 11.
    for (const int corner : {0, 1, 2, 0, 2, 3}) quad_indices_.push_back(quad * 4 + corner);
  }
  Draw(quad_stream_, quad_indices_);
}

}  // namespace tide
