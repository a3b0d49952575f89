#pragma once

// The triangles of the simple shapes that MeshBuilder places.

#include "engine/render/mesh_builder.h"

namespace tide {

MeshChunk BoxShape(const Vec3& size, Color color);
MeshChunk RoundBoxShape(const Vec3& size, float bevel, Color color);
MeshChunk LatheShape(const std::vector<LathePoint>& outline, int sides, Color color);
// The part of a unit ball from a latitude up to its top.
MeshChunk BallShape(float from_degrees, int sides, Color color);
MeshChunk TorusShape(float radius, float tube_radius, int sides, Color color);
MeshChunk PolygonShape(std::vector<Vec2> outline, Color color);
MeshChunk PrismShape(std::vector<Vec2> outline, float height, Color color);
MeshChunk BladeShape(const std::vector<Vec3>& corners, Color color);
// The same shape with vertices of its own for each triangle, so that no edge is smoothed.
MeshChunk Faceted(const MeshChunk& shape);

}  // namespace tide
