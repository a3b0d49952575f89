/*
 * Gathers shapes into chunks by kind and by square of ground, which Build copies into a mesh.
 * Solid shapes go through AddSolid, which may add a shadow shape beside them, while flat ones go
 * straight to AddShape; both end in Merge, which applies the group's matrix and waves. Push copies
 * the top group, so an inner group inherits its glow, shadow and wave settings, and whatever it
 * changes ends with its Pop. Settings act on the shapes added after them, not on earlier ones.
 */
#include "engine/render/mesh_builder.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/render/shapes.h"

namespace tide {
namespace {

using Kind = MeshChunk::Kind;

// Shapes are gathered into square chunks this wide.
constexpr float kChunkSize = 8;
// A shape that is shorter than this in every direction casts no shadow.
constexpr float kSmallestCaster = 0.4f;

Mat4 ToMatrix(const ShapePlace& place) {
  return Compose(place.at, FromEuler(place.turn), place.scale);
}

ShapePlace Scaled(ShapePlace place, const Vec3& scale) {
  place.scale *= scale;
  return place;
}

Bounds BoundsOf(const MeshChunk& shape, const Mat4& matrix = Mat4(1)) {
  Bounds bounds;
  for (const MeshVertex& vertex : shape.vertices) bounds.Include(matrix * Vec4(vertex.position, 1));
  return bounds;
}

float Longest(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Differs from place to place, so that neighbours do not move in step.
float PhaseAt(const Vec3& position) { return position.x * 1.7f + position.z * 2.9f; }

void BlendUpwards(MeshChunk& shape, Color top) {
  const Bounds bounds = BoundsOf(shape);
  // A flat shape has no height to blend over, and would divide by zero. In one from y = 1 to 3, a
  // vertex at 2 gets half of each colour.
  if (bounds.Size().y <= 0) return;
  for (MeshVertex& vertex : shape.vertices) {
    vertex.color = Lerp(vertex.color, top, (vertex.position.y - bounds.min.y) / bounds.Size().y);
  }
}

void Transform(MeshChunk& shape, const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals at right angles to their faces when the scale is uneven.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(linear));
  for (MeshVertex& vertex : shape.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Normalized(for_normals * vertex.normal);
    vertex.wave.reach = linear * vertex.wave.reach;
  }
  // Mirroring turns the triangles inside out; reversing their corners makes the fronts clockwise
  // again.
  if (glm::determinant(linear) < 0) std::ranges::reverse(shape.indices);
}

// A shadow needs no normals or colours, so vertices that only differ in those become one.
MeshChunk AsShadow(const MeshChunk& shape) {
  MeshChunk shadow{.kind = Kind::kShadow};
  for (const std::uint32_t index : shape.indices) {
    const Vec3& position = shape.vertices[index].position;
    const auto same = std::ranges::find(shadow.vertices, position, &MeshVertex::position);
    // Taken before the vertex is added: when none matches, the distance to the end is the very
    // index that the new one gets. Adding may also move the vertices, which would leave the
    // iterator dangling.
    shadow.indices.push_back(same - shadow.vertices.begin());
    if (same == shadow.vertices.end()) shadow.vertices.push_back({position});
  }
  return shadow;
}

std::vector<Vec2> RectangleOutline(const Vec2& size) {
  const Vec2 half = size * 0.5f;
  // Anticlockwise from the corner where both coordinates are lowest; RoundQuad counts on this
  // order for its angles.
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

}  // namespace

MeshBuilder& MeshBuilder::Box(const Vec3& size, Color color, const ShapePlace& place) {
  const MeshChunk box = BoxShape(size, color);
  return AddSolid(box, box, place);
}

MeshBuilder& MeshBuilder::RoundBox(const Vec3& size, float bevel, Color color,
                                   const ShapePlace& place) {
  // The shadow is a plain box, a little smaller to allow for the missing edges: a side of 1 with a
  // bevel of 0.1 casts as 0.94.
  return AddSolid(RoundBoxShape(size, bevel, color), BoxShape(size - bevel * 0.6f, color), place);
}

MeshBuilder& MeshBuilder::Ball(float radius, Color color, const ShapePlace& place) {
  return Ball(Vec3(radius), color, place);
}

MeshBuilder& MeshBuilder::Ball(const Vec3& radii, Color color, const ShapePlace& place) {
  // A unit ball stretched by its radii, so the number of sides follows from the longest of them.
  return AddRound([&](int sides) { return BallShape(-90, sides, color); }, 1, Scaled(place, radii));
}

MeshBuilder& MeshBuilder::Torus(float radius, float tube_radius, Color color,
                                const ShapePlace& place) {
  return AddRound([&](int sides) { return TorusShape(radius, tube_radius, sides, color); },
                  radius + tube_radius, place);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Color color,
                                   const ShapePlace& place) {
  return Cone(radius, radius, height, color, place);
}

MeshBuilder& MeshBuilder::Cone(float bottom_radius, float top_radius, float height, Color color,
                               const ShapePlace& place) {
  // The points on the axis close the bottom and the top.
  return Lathe({{0, 0}, {bottom_radius, 0}, {top_radius, height}, {0, height}}, color, place);
}

MeshBuilder& MeshBuilder::Dome(const Vec3& radii, Color color, const ShapePlace& place) {
  return AddRound([&](int sides) { return BallShape(0, sides, color); }, 1, Scaled(place, radii));
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<LathePoint>& outline, Color color,
                                const ShapePlace& place) {
  return AddRound([&](int sides) { return LatheShape(outline, sides, color); },
                  std::ranges::max(outline, {}, &LathePoint::radius).radius, place);
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float height, Color color,
                                const ShapePlace& place) {
  const MeshChunk prism = PrismShape(outline, height, color);
  return AddSolid(prism, prism, place);
}

MeshBuilder& MeshBuilder::Rod(const Vec3& from, const Vec3& to, float radius, Color color,
                              int sides) {
  const Vec3 along = Normalized(to - from);
  // Tips the cylinder's axis down from upright, then turns it to its heading: a rod along x gets
  // 90 and 90 degrees. The clamp guards against rounding, since acos of anything past 1 is not a
  // number.
  const Vec3 turn(Degrees(std::acos(std::clamp(along.y, -1.0f, 1.0f))),
                  Degrees(std::atan2(along.x, along.z)), 0);
  return Cylinder(radius, Distance(from, to), color, {.at = from, .turn = turn, .sides = sides});
}

MeshBuilder& MeshBuilder::Quad(const Vec2& size, Color color, const ShapePlace& place) {
  return Polygon(RectangleOutline(size), color, place);
}

MeshBuilder& MeshBuilder::RoundQuad(const Vec2& size, float radius, Color color,
                                    const ShapePlace& place) {
  // Each corner is a quarter of a circle: 16 sides make 4 steps, so 5 points a corner and 20 in
  // all.
  const int steps = std::max(1, Sides(radius, place) / 4);
  std::vector<Vec2> outline;
  float degrees = 180;
  // The corners of the smaller rectangle are the centres of the arcs. The first arc runs from 180
  // to 270 degrees, and each next one starts where the last ended.
  for (const Vec2& center : RectangleOutline(size - 2 * radius)) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = Radians(degrees + 90.0f * step / steps);
      outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    degrees += 90;
  }
  return Polygon(outline, color, place);
}

MeshBuilder& MeshBuilder::Disc(float radius, Color color, const ShapePlace& place) {
  return Ring(0, radius, color, place);
}

MeshBuilder& MeshBuilder::Ring(float inner_radius, float outer_radius, Color color,
                               const ShapePlace& place) {
  return AddShape(
      LatheShape({{outer_radius, 0}, {inner_radius, 0}}, Sides(outer_radius, place), color), place);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline, Color color,
                                  const ShapePlace& place) {
  return AddShape(PolygonShape(outline, color), place);
}

MeshBuilder& MeshBuilder::Glint(const Vec2& size, Color color, const ShapePlace& place) {
  // Modelled at half its size: the wave doubles it at one end and closes it at the other.
  const Vec2 half = size * 0.25f;
  const float tip = half.x - half.y * 1.5f;
  Push(place).Glow();
  const float phase = PhaseAt(groups_.back().matrix[3]);
  // One end has no reach and stays put. For a length of 4, half.x is 1: the far end rests at 1,
  // swings out to 3 and closes onto the fixed end at -1. The group pushed above makes these
  // positions the glint's own, and its Pop ends the wave and the glow.
  Waves([=](const Vec3& position) { return Wave{position + kRight * half.x, phase}; });
  Polygon(
      {{-half.x, 0}, {-tip, -half.y}, {tip, -half.y}, {half.x, 0}, {tip, half.y}, {-tip, half.y}},
      color);
  return Pop();
}

MeshBuilder& MeshBuilder::Blade(const std::vector<Vec3>& corners, Color color) {
  const MeshChunk blade = BladeShape(corners, color);
  return AddSolid(blade, blade, {});
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const ShapePlace& place, Color tint) {
  // Each chunk is copied, because the mesh may be shared and must not change.
  for (MeshChunk chunk : mesh.Chunks()) {
    for (MeshVertex& vertex : chunk.vertices) vertex.color = vertex.color * tint;
    if (chunk.kind != Kind::kShadow) {
      AddShape(std::move(chunk), place);
    } else if (groups_.back().shadow != Shadow::kNone) {
      // Already a shadow shape, so it skips the size test of AddSolid and the colour steps of
      // AddShape.
      Merge(std::move(chunk), place);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Push(const ShapePlace& place) {
  Group group = groups_.back();
  group.matrix *= ToMatrix(place);
  groups_.push_back(std::move(group));
  return *this;
}

MeshBuilder& MeshBuilder::Pop() {
  // The first group has to stay, since every shape reads the last one.
  if (groups_.size() == 1) throw std::logic_error("Pop without Push");
  groups_.pop_back();
  return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& model) {
  for (const float side : {1.0f, -1.0f}) {
    // The model runs twice, the second time with x negated; Transform mends the winding.
    Push({.scale = {side, 1, 1}});
    model();
    Pop();
  }
  return *this;
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void(int)>& model) {
  for (int i = 0; i < count; ++i) {
    // A count of 4 gives turns of 0, 90, 180 and 270 degrees.
    Push({.turn = {0, 360.0f * i / count, 0}});
    model(i);
    Pop();
  }
  return *this;
}

MeshBuilder& MeshBuilder::Glow(bool glow) {
  groups_.back().glow = glow;
  return *this;
}

MeshBuilder& MeshBuilder::Shadows(Shadow shadow) {
  groups_.back().shadow = shadow;
  return *this;
}

MeshBuilder& MeshBuilder::Sway(float reach, float height) {
  const float phase = PhaseAt(groups_.back().matrix[3]);
  return Waves([=](const Vec3& position) {
    // Squared below, so the foot stands still and the top bends most: at half the height the reach
    // is a quarter. Above the height it goes on growing. The height must not be zero.
    const float bend = std::max(position.y, 0.0f) / height;
    return Wave{Vec3(1, 0, 0.4f) * (reach * bend * bend), phase + 0.4f * position.x};
  });
}

MeshBuilder& MeshBuilder::Drift(const Vec3& reach, float phase) {
  return Waves([=](const Vec3&) { return Wave{reach, phase}; });
}

MeshBuilder& MeshBuilder::Waves(std::function<Wave(const Vec3&)> field) {
  Group& group = groups_.back();
  // An empty field thus switches off waves inherited from an outer group.
  group.waves = nullptr;
  if (!field) return *this;
  // Merge asks with positions in the mesh, while the field thinks in this group's space. The
  // matrices are kept as they are now, so shapes in groups pushed later still move as part of this
  // one. The zero in the reach's fourth place leaves out the group's offset.
  group.waves = [field = std::move(field), to_mesh = group.matrix,
                 to_group = glm::inverse(group.matrix)](const Vec3& position) {
    const Wave wave = field(to_group * Vec4(position, 1));
    return Wave{to_mesh * Vec4(wave.reach, 0), wave.phase};
  };
  return *this;
}

MeshPtr MeshBuilder::Build() const {
  std::vector<MeshChunk> chunks;
  // Copied, not moved, so the builder can go on adding and build again.
  for (const auto& [key, chunk] : chunks_) chunks.push_back(chunk);
  return std::make_shared<const Mesh>(std::move(chunks));
}

int MeshBuilder::Sides(float radius, const ShapePlace& place) const {
  if (place.sides > 0) return place.sides;
  // Of the group's scale only that along its x axis counts.
  const float scale = Longest(place.scale) * glm::length(Vec3(groups_.back().matrix[0]));
  // Keeps each side within about half a pixel of the true circle at the game's scale.
  return std::clamp(2 * static_cast<int>(std::lround(9 * std::sqrt(radius * scale))), 6, 32);
}

MeshBuilder& MeshBuilder::AddRound(const std::function<MeshChunk(int)>& shape, float radius,
                                   const ShapePlace& place) {
  const int sides = Sides(radius, place);
  // Shadows make do with three quarters of the sides, 13 for 18. A faceted shape keeps them all,
  // so that its shadow has the same corners.
  const int shadow_sides = place.faceted ? sides : std::max(4, sides * 3 / 4);
  return AddSolid(shape(sides), shape(shadow_sides), place);
}

MeshBuilder& MeshBuilder::AddSolid(MeshChunk shape, const MeshChunk& shadow,
                                   const ShapePlace& place) {
  const Group& group = groups_.back();
  // Shadow-only groups cast whatever the size or colour. Otherwise the first vertex's alpha speaks
  // for the whole shape, and the size is measured after the group's scale, so a shape can lose its
  // shadow in a shrunken group.
  const bool casts =
      group.shadow == Shadow::kOnly ||
      (group.shadow == Shadow::kCast && !shape.vertices.empty() && shape.vertices[0].color.a >= 1 &&
       Longest(BoundsOf(shadow, group.matrix * ToMatrix(place)).Size()) >= kSmallestCaster);
  if (casts) Merge(AsShadow(shadow), place);
  return AddShape(std::move(shape), place);
}

MeshBuilder& MeshBuilder::AddShape(MeshChunk shape, const ShapePlace& place) {
  // Any shadow was merged before this, so only the visible part is dropped.
  if (groups_.back().shadow == Shadow::kOnly) return *this;
  if (place.faceted) shape = Faceted(shape);
  // Done before the shape is placed, so the blend follows its own upward axis even when it is laid
  // on its side.
  if (place.top) BlendUpwards(shape, *place.top);
  for (MeshVertex& vertex : shape.vertices) {
    // One see-through vertex makes the whole shape translucent.
    if (vertex.color.a < 1) shape.kind = Kind::kTranslucent;
    if (groups_.back().glow) vertex.normal = Vec3(0);
  }
  Merge(std::move(shape), place);
  return *this;
}

void MeshBuilder::Merge(MeshChunk shape, const ShapePlace& place) {
  if (shape.indices.empty()) return;
  const Group& group = groups_.back();
  // Comes first, because the waves and the choice of chunk below need positions in the mesh.
  // Without group waves, a shape keeps those it came with, turned along with it.
  Transform(shape, group.matrix * ToMatrix(place));
  if (group.waves) {
    for (MeshVertex& vertex : shape.vertices) vertex.wave = group.waves(vertex.position);
  }

  // The centre alone picks the chunk, so a shape is never split and may jut out of its square. A
  // centre at x = 3 rounds to cell 0, and one at 5 to cell 1. Height plays no part.
  const Vec3 cell = glm::round(BoundsOf(shape).Center() / kChunkSize);
  MeshChunk& chunk = chunks_[{shape.kind, static_cast<int>(cell.x), static_cast<int>(cell.z)}];
  chunk.kind = shape.kind;
  for (const std::uint32_t index : shape.indices) {
    // Runs before the vertices are added, while the count is still the offset: with 8 there
    // already, index 2 becomes 10.
    chunk.indices.push_back(chunk.vertices.size() + index);
  }
  chunk.vertices.insert(chunk.vertices.end(), shape.vertices.begin(), shape.vertices.end());
}

}  // namespace tide
