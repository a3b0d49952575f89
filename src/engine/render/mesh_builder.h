#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/mesh.h"

namespace tide {

// Where a shape goes: it is scaled, then turned by Euler degrees, then moved.
struct ShapePlace {
  Vec3 at{0};
  Vec3 turn{0};
  Vec3 scale{1};
  // The sides of a round shape; 0 picks a number that suits its size.
  int sides = 0;
  // Shows each face flat, as on a rock or a crystal.
  bool faceted = false;
  // Blends the shape's colour into this one from its bottom to its top.
  std::optional<Color> top;
};

// A point of a lathe's outline. Its colour, if given, holds from here to the next coloured point.
struct LathePoint {
  float radius;
  float y;
  std::optional<Color> color;
};

// Models a mesh out of simple shapes:
//
//   MeshBuilder b;
//   b.Cylinder(0.2f, 2, kBark).Sway(0.1f, 3).Ball(1, kLeaf, {.at = {0, 2.5f, 0}});
//   object.Add<MeshRenderer>(b.Build());
//
// A colour that is not opaque makes a see-through shape. Every solid shape that is big enough
// casts the shadow of a simpler one. A mesh may be as large as a stage: it is culled in chunks.
class MeshBuilder {
 public:
  // --- Solids centred on their place

  MeshBuilder& Box(const Vec3& size, Color color, const ShapePlace& place = {});  // 12 triangles
  MeshBuilder& RoundBox(const Vec3& size, float bevel, Color color,
                        const ShapePlace& place = {});  // 44 triangles
  MeshBuilder& Ball(float radius, Color color, const ShapePlace& place = {});
  MeshBuilder& Ball(const Vec3& radii, Color color, const ShapePlace& place = {});
  // Lies flat, like a ring on a table.
  MeshBuilder& Torus(float radius, float tube_radius, Color color, const ShapePlace& place = {});

  // --- Solids that stand on their place and rise along +y

  MeshBuilder& Cylinder(float radius, float height, Color color, const ShapePlace& place = {});
  MeshBuilder& Cone(float bottom_radius, float top_radius, float height, Color color,
                    const ShapePlace& place = {});
  // The upper half of a ball, open below.
  MeshBuilder& Dome(const Vec3& radii, Color color, const ShapePlace& place = {});
  // Spins an outline about y. It runs up the outside; a radius of 0 closes an end. Corners
  // sharper than 50 degrees stay sharp.
  MeshBuilder& Lathe(const std::vector<LathePoint>& outline, Color color,
                     const ShapePlace& place = {});
  // Raises an outline of (x, z) points, which may be concave and run either way round. Turned by
  // {-90, 0, 0} it reads as (x, y) and grows towards -z.
  MeshBuilder& Prism(const std::vector<Vec2>& outline, float height, Color color,
                     const ShapePlace& place = {});

  // A cylinder between two points.
  MeshBuilder& Rod(const Vec3& from, const Vec3& to, float radius, Color color, int sides = 0);

  // --- Sheets that face +y and cast no shadow; turned by {-90, 0, 0} they face -z

  MeshBuilder& Quad(const Vec2& size, Color color, const ShapePlace& place = {});
  MeshBuilder& RoundQuad(const Vec2& size, float radius, Color color, const ShapePlace& place = {});
  MeshBuilder& Disc(float radius, Color color, const ShapePlace& place = {});
  MeshBuilder& Ring(float inner_radius, float outer_radius, Color color,
                    const ShapePlace& place = {});
  MeshBuilder& Polygon(const std::vector<Vec2>& outline, Color color, const ShapePlace& place = {});
  // A glowing streak on water that grows, drifts and vanishes in its own time.
  MeshBuilder& Glint(const Vec2& size, Color color, const ShapePlace& place = {});

  // A flat fan about its first corner that shows both sides and casts a shadow: a fin or a leaf.
  MeshBuilder& Blade(const std::vector<Vec3>& corners, Color color);

  // Merges in a finished mesh.
  MeshBuilder& Add(const Mesh& mesh, const ShapePlace& place = {}, Color tint = kWhite);

  // --- Groups. Pop also undoes the styles that were set since its Push.

  MeshBuilder& Push(const ShapePlace& place = {});
  MeshBuilder& Pop();
  // Runs `model` twice, the second time mirrored in x.
  MeshBuilder& Mirrored(const std::function<void()>& model);
  // Runs `model` `count` times, turned evenly about y.
  MeshBuilder& Around(int count, const std::function<void(int index)>& model);

  // --- Styles, for the shapes that follow

  // Keeps its colour whatever the light.
  MeshBuilder& Glow(bool glow = true);
  enum class Shadow { kCast, kNone, kOnly };
  MeshBuilder& Shadows(Shadow shadow);
  // Bends in the wind: not at all at the group's y = 0, and by `reach` at `height`.
  MeshBuilder& Sway(float reach, float height);
  // Moves to and fro as a whole, like foam or a moored boat.
  MeshBuilder& Drift(const Vec3& reach, float phase = 0);
  // Gives each vertex the wave for its position, both in the group's space. Null stops the waves.
  MeshBuilder& Waves(std::function<Wave(const Vec3& position)> field);

  MeshPtr Build() const;

 private:
  struct Group {
    Mat4 matrix{1};
    bool glow = false;
    Shadow shadow = Shadow::kCast;
    std::function<Wave(const Vec3&)> waves;  // in the mesh's space
  };

  int Sides(float radius, const ShapePlace& place) const;
  MeshBuilder& AddRound(const std::function<MeshChunk(int sides)>& shape, float radius,
                        const ShapePlace& place);
  MeshBuilder& AddSolid(MeshChunk shape, const MeshChunk& shadow, const ShapePlace& place);
  MeshBuilder& AddShape(MeshChunk shape, const ShapePlace& place);
  void Merge(MeshChunk shape, const ShapePlace& place);

  std::vector<Group> groups_{1};
  // By kind and by cell of the ground.
  std::map<std::tuple<MeshChunk::Kind, int, int>, MeshChunk> chunks_;
};

}  // namespace tide
