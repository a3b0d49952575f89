/*
 * Builds the triangles of simple shapes. Vertices are given their outward normals first, and
 * AddFace then winds each triangle to match them, so callers may list a face's corners either way
 * round. Round shapes are circles of vertices sewn together by JoinCircles, which needs the same
 * number of sides in both. Flat outlines are first made anticlockwise, because the ear cutting in
 * AddCap and the walls of a prism rely on it. Where an edge must look sharp, its vertices are
 * repeated with a normal for each face.
 */
#include "engine/render/shapes.h"

#include <array>
#include <numeric>

namespace tide {
namespace {

using Index = std::uint32_t;

// The cosine of the sharpest corner of a lathe's outline that is still smoothed.
constexpr float kSmoothCorner = 0.64f;

Index AddVertex(MeshChunk& shape, const Vec3& position, const Vec3& normal, Color color) {
  shape.vertices.push_back({position, normal, color});
  return shape.vertices.size() - 1;
}

// Adds a convex face, wound so that its front is where its vertices' normals point.
void AddFace(MeshChunk& shape, std::initializer_list<Index> corners) {
  // A fan about the first corner: 0, 1, 2, 3 becomes 0, 1, 2 and 0, 2, 3.
  const Index* corner = corners.begin();
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    std::array triangle{corner[0], corner[i], corner[i + 1]};
    const MeshVertex& a = shape.vertices[triangle[0]];
    const MeshVertex& b = shape.vertices[triangle[1]];
    const MeshVertex& c = shape.vertices[triangle[2]];
    const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
    // No area, as at the tip of a cone or where a bevel is 0.
    if (front == Vec3(0)) continue;
    if (glm::dot(front, a.normal + b.normal + c.normal) < 0) std::swap(triangle[1], triangle[2]);
    shape.indices.insert(shape.indices.end(), triangle.begin(), triangle.end());
  }
}

// The corners of a box are numbered by one bit for each axis.
Vec3 CornerSigns(int corner) {
  // Corner 5 is 101 in binary: high x, low y, high z.
  return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

// The vertex of a box's corner that belongs to the face across `axis`.
Index BoxVertex(int corner, int axis) { return corner * 3 + axis; }

MeshChunk BoxFaces(const Vec3& size, float bevel, Color color) {
  MeshChunk shape;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 signs = CornerSigns(corner);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal(0);
      normal[axis] = signs[axis];
      // Pulled in by the bevel on every axis, then out again along its own: size 2 and bevel 0.25
      // give 1 along the normal and 0.75 on the others.
      AddVertex(shape, signs * (size * 0.5f - bevel) + normal * bevel, normal, color);
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = 1 << (axis + 1) % 3;
    const int v = 1 << (axis + 2) % 3;
    for (const int side : {0, 1 << axis}) {
      AddFace(shape, {BoxVertex(side, axis), BoxVertex(side | u, axis),
                      BoxVertex(side | u | v, axis), BoxVertex(side | v, axis)});
    }
  }
  return shape;
}

// Adds the circle that a point of an outline sweeps, and gives its first vertex.
Index AddCircle(MeshChunk& shape, const Vec2& point, const Vec2& normal, int sides, Color color) {
  const Index first = shape.vertices.size();
  for (int side = 0; side < sides; ++side) {
    const float angle = 2 * kPi * side / sides;
    const Vec3 out(std::sin(angle), 0, std::cos(angle));
    AddVertex(shape, out * point.x + kUp * point.y, out * normal.x + kUp * normal.y, color);
  }
  return first;
}

void JoinCircles(MeshChunk& shape, Index lower, Index upper, int sides) {
  for (int side = 0; side < sides; ++side) {
    const int next = (side + 1) % sides;
    AddFace(shape, {lower + side, lower + next, upper + next, upper + side});
  }
}

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

void MakeAnticlockwise(std::vector<Vec2>& outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (area < 0) std::ranges::reverse(outline);
}

// Whether the corner at `b` can be cut off an anticlockwise outline.
bool IsEar(const std::vector<Vec2>& outline, const Vec2& a, const Vec2& b, const Vec2& c) {
  // Points on the new edge from c to a block the cut; those on the other two edges do not, so b
  // does not block itself. A straight corner, with a cross product of 0, may be cut too, and
  // AddFace then drops its triangle.
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](const Vec2& p) {
           return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 &&
                  p != a && p != c;
         });
}

// Fills an anticlockwise outline by cutting off its ears.
void AddCap(MeshChunk& shape, const std::vector<Vec2>& outline, float y, const Vec3& normal,
            Color color) {
  const Index first = shape.vertices.size();
  for (const Vec2& point : outline) AddVertex(shape, {point.x, y, point.y}, normal, color);
  std::vector<Index> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Starts over after each cut, as the neighbours have changed. Ends when two corners are left, or
  // when a whole round finds no ear, and then the rest stays unfilled.
  for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
    const Index a = left[(i + left.size() - 1) % left.size()];
    const Index b = left[i];
    const Index c = left[(i + 1) % left.size()];
    if (IsEar(outline, outline[a], outline[b], outline[c])) {
      AddFace(shape, {first + a, first + b, first + c});
      left.erase(left.begin() + i);
      i = 0;
    } else {
      ++i;
    }
  }
}

}  // namespace

MeshChunk BoxShape(const Vec3& size, Color color) { return BoxFaces(size, 0, color); }

MeshChunk RoundBoxShape(const Vec3& size, float bevel, Color color) {
  // A bevel over half the shortest side would turn the inner faces inside out.
  MeshChunk shape = BoxFaces(size, std::min({bevel, size.x / 2, size.y / 2, size.z / 2}), color);
  for (int corner = 0; corner < 8; ++corner) {
    AddFace(shape, {BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2)});
    for (int axis = 0; axis < 3; ++axis) {
      // An edge joins corners that differ in one bit; skipping those that have it already visits
      // each of the 12 edges once.
      const int other = corner | 1 << axis;
      if (other == corner) continue;
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      AddFace(shape, {BoxVertex(corner, u), BoxVertex(other, u), BoxVertex(other, v),
                      BoxVertex(corner, v)});
    }
  }
  return shape;
}

MeshChunk LatheShape(const std::vector<LathePoint>& outline, int sides, Color color) {
  const auto point = [&](std::size_t i) { return Vec2(outline[i].radius, outline[i].y); };
  const auto band_normal = [&](std::size_t i) {
    const Vec3 along = Normalized(Vec3(point(i + 1) - point(i), 0));
    // Points to the right of the way the outline runs: straight up gives (1, 0), away from the
    // axis.
    return Vec2(along.y, -along.x);
  };
  const auto smooth = [&](std::size_t i) {
    // The ends have only one band and are never smoothed. A bend of 30 degrees gives 0.87 and is
    // smoothed; one of 90 gives 0 and stays sharp.
    return i > 0 && i + 1 < outline.size() &&
           glm::dot(band_normal(i - 1), band_normal(i)) > kSmoothCorner;
  };

  MeshChunk shape;
  const auto add_circle = [&](std::size_t i, std::size_t band) {
    const Vec2 normal =
        smooth(i) ? glm::normalize(band_normal(i - 1) + band_normal(i)) : band_normal(band);
    return AddCircle(shape, point(i), normal, sides, color);
  };
  Index upper = 0;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    color = outline[i].color.value_or(color);
    // A smooth point shares the circle of the band before it, unless a new colour starts here; a
    // sharp one needs a second circle with this band's normal. The first point is never smooth, so
    // upper is not read before a circle has set it.
    const Index lower = smooth(i) && !outline[i].color ? upper : add_circle(i, i);
    upper = add_circle(i + 1, i);
    JoinCircles(shape, lower, upper, sides);
  }
  return shape;
}

MeshChunk BallShape(float from_degrees, int sides, Color color) {
  // Keeps bands about as tall as sides are wide: 12 sides make 6 bands for a whole ball and 3 for
  // a half.
  const int bands = std::max(2, static_cast<int>(std::ceil(sides * (90 - from_degrees) / 360)));
  MeshChunk shape;
  for (int band = 0; band <= bands; ++band) {
    const float latitude = Lerp(from_degrees, 90.0f, static_cast<float>(band) / bands);
    Vec2 point = OnCircle(Radians(latitude));
    // The cosine of 90 degrees in floats is not quite 0. An exact 0 makes the pole's vertices
    // meet, so that AddFace can drop the triangles without area.
    if (std::abs(latitude) == 90) point.x = 0;
    const Index circle = AddCircle(shape, point, point, sides, color);
    if (band > 0) JoinCircles(shape, circle - sides, circle, sides);
  }
  return shape;
}

MeshChunk TorusShape(float radius, float tube_radius, int sides, Color color) {
  const int bands = std::clamp(sides / 2, 4, 6);
  MeshChunk shape;
  for (int band = 0; band < bands; ++band) {
    const Vec2 out = OnCircle(2 * kPi * band / bands);
    AddCircle(shape, Vec2(radius, 0) + out * tube_radius, out, sides, color);
  }
  for (int band = 0; band < bands; ++band) {
    // The last band wraps round to circle 0 and closes the tube.
    JoinCircles(shape, band * sides, (band + 1) % bands * sides, sides);
  }
  return shape;
}

MeshChunk PolygonShape(std::vector<Vec2> outline, Color color) {
  MakeAnticlockwise(outline);
  MeshChunk shape;
  AddCap(shape, outline, 0, kUp, color);
  return shape;
}

MeshChunk PrismShape(std::vector<Vec2> outline, float height, Color color) {
  MakeAnticlockwise(outline);
  MeshChunk shape;
  AddCap(shape, outline, 0, -kUp, color);
  AddCap(shape, outline, height, kUp, color);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[(i + 1) % outline.size()];
    // Points outward only because the outline is anticlockwise: the edge from (0, 0) to (1, 0)
    // gives (0, 0, -1), with the shape on its +z side.
    const Vec3 out = Normalized({b.y - a.y, 0, a.x - b.x});
    AddFace(shape, {AddVertex(shape, {a.x, 0, a.y}, out, color),
                    AddVertex(shape, {b.x, 0, b.y}, out, color),
                    AddVertex(shape, {b.x, height, b.y}, out, color),
                    AddVertex(shape, {a.x, height, a.y}, out, color)});
  }
  return shape;
}

MeshChunk BladeShape(const std::vector<Vec3>& corners, Color color) {
  MeshChunk shape;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec3 front = glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    // Each triangle is added twice with opposite normals, and AddFace winds each copy to suit, so
    // there is a front on either side.
    for (const Vec3& normal : {Normalized(front), -Normalized(front)}) {
      AddFace(shape, {AddVertex(shape, corners[0], normal, color),
                      AddVertex(shape, corners[i], normal, color),
                      AddVertex(shape, corners[i + 1], normal, color)});
    }
  }
  return shape;
}

MeshChunk Faceted(const MeshChunk& shape) {
  MeshChunk faceted;
  for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto corner = [&](int n) { return shape.vertices[shape.indices[i + n]]; };
    // Taken from the winding, so it points where the face's front does. No vertex is shared, or a
    // corner would need several normals at once.
    const Vec3 normal = glm::normalize(glm::cross(corner(1).position - corner(0).position,
                                                  corner(2).position - corner(0).position));
    for (int n = 0; n < 3; ++n) {
      faceted.indices.push_back(AddVertex(faceted, corner(n).position, normal, corner(n).color));
    }
  }
  return faceted;
}

}  // namespace tide
