/*
 * Turns instances into vertices that are already in the camera's cube, with one index list per
 * kind of chunk, all pointing into one vertex array. Build sets the lighting and the shadow matrix
 * first, because shadows and surfaces both read them. Shadows are added while the instances are
 * walked, whereas surfaces wait as pieces until they are sorted by depth. Both then go through
 * AddTriangles, which keeps only triangles that face the camera and may touch the screen.
 */
#include "engine/render/mesh_batch.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace tide {
namespace {

using Kind = MeshChunk::Kind;

// How far past the terminator the light still wraps, as a cosine. Keeps round things soft.
constexpr float kLightWrap = 0.62f;
// Faces that look straight at the sun are this much brighter than level ground.
constexpr float kHighlight = 0.07f;
// Open ground still sees the sky, so a shadow on it goes only this far towards full shade.
constexpr float kShadowDepth = 0.75f;

Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }

std::array<std::uint8_t, 4> ToBytes(const Vec4& color) {
  // The added half rounds to nearest once the cast cuts off the fraction: 0.5 gives 128, and 1
  // gives 255.5, which still fits as 255. The clamp matters, as a highlight can push a colour past
  // 1.
  const Vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g),
          static_cast<std::uint8_t>(bytes.b), static_cast<std::uint8_t>(bytes.a)};
}

Vec3 Apply(const Mat4& matrix, const Vec3& point) {
  // There is no division by w, so this holds for matrices without perspective only.
  return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

Vec3 Waved(const MeshVertex& vertex, const MeshChunk& chunk, float time) {
  if (!chunk.waves) return vertex.position;
  return vertex.position + vertex.wave.reach * std::sin(time + vertex.wave.phase);
}

bool InView(const Bounds& bounds, const Mat4& to_cube) {
  // Finds the box in the cube that encloses the turned one. With its centre at x = 1.3 and a reach
  // of 0.4, the nearest side is at 0.9, so it counts as in view. It may let through a box that
  // just misses, but drops none that shows.
  const Vec3 half = bounds.Size() * 0.5f;
  const Vec4 reach =
      glm::abs(to_cube[0]) * half.x + glm::abs(to_cube[1]) * half.y + glm::abs(to_cube[2]) * half.z;
  const Vec3 nearest = glm::abs(Apply(to_cube, bounds.Center())) - Vec3(reach);
  return nearest.x <= 1 && nearest.y <= 1 && nearest.z <= 1;
}

bool OffScreen(const Vec3& a, const Vec3& b, const Vec3& c) {
  // Drops a triangle only when all its corners are past the same edge, so one that spans the
  // screen with every corner outside stays.
  return std::max({a.x, b.x, c.x}) < -1 || std::min({a.x, b.x, c.x}) > 1 ||
         std::max({a.y, b.y, c.y}) < -1 || std::min({a.y, b.y, c.y}) > 1;
}

// Slides points along the light onto y = 0, then towards the camera until they are kShadowHeight
// above it: the shadow stays where it fell, but covers the rugs and markings there.
Mat4 ShadowProjection(const Mat4& view_projection, const Vec3& light) {
  Mat4 flatten(1);
  // Moves each point sideways in proportion to its height. With the default light, a point at
  // height 1 lands 0.61 further along x and 0.48 along z. The light must not be level, since its y
  // is the divisor.
  flatten[1] = Vec4(-light.x / light.y, 0, -light.z / light.y, 0);
  Mat4 projection = view_projection * flatten;
  // World height gained per unit of depth, negative for a camera that looks down. At -30, a shift
  // of 0.09 / -30 = -0.003 in depth lifts the shadow by 0.09. Other cameras get no shift, which
  // also avoids dividing by zero.
  const float rise_with_depth = glm::inverse(view_projection)[2].y;
  if (rise_with_depth < 0) projection[3].z += kShadowHeight / rise_with_depth;
  return projection;
}

}  // namespace

void MeshBatch::Build(const std::vector<MeshInstance>& instances, const Mat4& view_projection,
                      const Lighting& lighting) {
  lighting_ = lighting;
  lighting_.direction = Normalized(lighting.direction);
  shadow_projection_ = ShadowProjection(view_projection, lighting_.direction);
  vertices_.clear();
  for (auto& indices : indices_) indices.clear();
  opaque_.clear();
  translucent_.clear();

  for (const MeshInstance& instance : instances) {
    if (instance.tint.a <= 0) continue;
    const Mat4 to_cube = view_projection * instance.matrix;
    for (const MeshChunk& chunk : instance.mesh.Chunks()) {
      if (chunk.kind == Kind::kShadow) {
        // Tested by where the shadow falls, not by where its caster stands, so that a caster out
        // of view can still throw one into it.
        if (instance.casts_shadow) AddShadow(instance, chunk);
      } else if (InView(chunk.bounds, to_cube)) {
        const Piece piece{&instance, &chunk, to_cube, Apply(to_cube, chunk.bounds.Center()).z};
        // A tint that lets anything through sends even an opaque chunk to the translucent list.
        if (chunk.kind == Kind::kOpaque && instance.tint.a >= 1) {
          opaque_.push_back(piece);
        } else {
          translucent_.push_back(piece);
        }
      }
    }
  }
  // Near things first, so that the depth test spares software GL the ground that they cover.
  std::ranges::stable_sort(opaque_, std::less(), &Piece::depth);
  for (const Piece& piece : opaque_) AddSurface(piece, Kind::kOpaque);
  // Far to near, as each layer blends over what is behind it; ties keep the order of the
  // instances.
  std::ranges::stable_sort(translucent_, std::greater(), &Piece::depth);
  for (const Piece& piece : translucent_) AddSurface(piece, Kind::kTranslucent);
}

void MeshBatch::AddSurface(const Piece& piece, Kind kind) {
  const MeshInstance& instance = *piece.instance;
  // A vector times a matrix multiplies by the transpose, which undoes a rotation. This brings the
  // sun into the model's space once, instead of turning every normal into the world's.
  const Vec3 to_sun = Normalized(-lighting_.direction * glm::mat3(instance.matrix));
  const float level = -lighting_.direction.y;
  const Vec4 tint = ToVec4(instance.tint);
  const Vec4 shade = ToVec4(lighting_.shade) * tint;
  const Vec4 light = ToVec4(lighting_.light) * tint;

  const std::size_t first = vertices_.size();
  vertices_.resize(first + piece.chunk->vertices.size());
  Vertex* out = vertices_.data() + first;
  for (const MeshVertex& vertex : piece.chunk->vertices) {
    Vec4 color = ToVec4(vertex.color);
    if (vertex.normal == Vec3(0)) {
      color *= tint;
    } else {
      const float facing = glm::dot(vertex.normal, to_sun);
      // Level ground gets exactly 1, the plain light colour. With the sun at level 0.79, a face
      // edge-on to it gets 0.62 / 1.41 = 0.44, squared to 0.19; from a cosine of -0.62 down it is
      // full shade.
      const float lit = Clamp01((facing + kLightWrap) / (level + kLightWrap));
      // The 1.01 keeps the divisor above zero when the sun stands straight overhead.
      const float gleam = facing > level ? kHighlight * (facing - level) / (1.01f - level) : 0;
      color = color * Lerp(shade, light, lit * lit) + Vec4(Vec3(gleam), 0);
    }
    *out++ = {Apply(piece.to_cube, Waved(vertex, *piece.chunk, instance.wave_time)),
              ToBytes({Vec3(color) * color.a, color.a})};
  }
  AddTriangles(instance, *piece.chunk, kind);
}

void MeshBatch::AddShadow(const MeshInstance& instance, const MeshChunk& chunk) {
  if (!InView(chunk.bounds, shadow_projection_ * instance.matrix)) return;
  const auto darkening =
      ToBytes(Lerp(Vec4(1), ToVec4(lighting_.shade) / ToVec4(lighting_.light), kShadowDepth));
  for (const MeshVertex& vertex : chunk.vertices) {
    Vec3 position = Apply(instance.matrix, Waved(vertex, chunk, instance.wave_time));
    position.y = std::max(position.y, 0.0f);  // or what is sunk would throw a shadow at the sun
    vertices_.push_back({Apply(shadow_projection_, position), darkening});
  }
  AddTriangles(instance, chunk, Kind::kShadow);
}

// The chunk's vertices are the last that were added.
void MeshBatch::AddTriangles(const MeshInstance& instance, const MeshChunk& chunk, Kind kind) {
  const std::uint32_t first = vertices_.size() - chunk.vertices.size();
  // A mirrored instance swaps clockwise and anticlockwise, so the sign swaps them back.
  const float winding = glm::determinant(glm::mat3(instance.matrix)) < 0 ? -1 : 1;
  std::vector<std::uint32_t>& indices = indices_[static_cast<int>(kind)];
  for (std::size_t i = 0; i < chunk.indices.size(); i += 3) {
    const std::array corners{first + chunk.indices[i], first + chunk.indices[i + 1],
                             first + chunk.indices[i + 2]};
    const Vec3& a = vertices_[corners[0]].position;
    const Vec3& b = vertices_[corners[1]].position;
    const Vec3& c = vertices_[corners[2]].position;
    // Twice the signed area, negative for clockwise corners: (0, 0), (0, 1), (1, 0) gives -1 and
    // is kept. Triangles seen edge-on give 0 and are dropped too.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area * winding >= 0 || OffScreen(a, b, c)) continue;
    for (const std::uint32_t corner : corners) indices.push_back(corner);
  }
}

}  // namespace tide
