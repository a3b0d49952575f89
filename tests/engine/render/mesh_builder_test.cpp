/*
 * Measures built meshes by their signed volume and their bounds. The volume shows in one number
 * whether a solid is closed, has the right size and faces outwards, also after mirroring or
 * reversing. The bounds show where nested groups put a box.
 */
#include "engine/render/mesh_builder.h"

#include "support/world_test.h"

namespace tide {
namespace {

// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  const std::vector<Vec3> points = mesh.Positions();
  const std::vector<std::uint32_t> corners = mesh.Indices();
  float volume = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    // Adds six times the signed volume of the tetrahedron between the origin and the triangle.
    // Parts outside the solid cancel out, so where the mesh lies does not matter.
    volume +=
        glm::dot(points[corners[i]], glm::cross(points[corners[i + 1]], points[corners[i + 2]]));
  }
  return volume / 6;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  const ShapePlace place{.at = {3, 2, 1}, .turn = {20, 30, 40}, .sides = 64};
  const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
  // A box of side 2 rounded by 0.5 has its edges cut flat here: a core of 1, slabs of 3, edge
  // wedges of 1.5 and corners of 1/6 make 17/3. The notched outline has an area of 6 - 1 = 5,
  // times the depth of 2.
  const struct {
    MeshPtr mesh;
    float volume;
  } solids[] = {
      {MeshBuilder().Box({1, 2, 3}, kWhite, place).Build(), 6},
      {MeshBuilder().RoundBox({2, 2, 2}, 1, kWhite, place).Build(), 4.0f / 3},
      {MeshBuilder().RoundBox({2, 2, 2}, 0.5f, kWhite, place).Build(), 17.0f / 3},
      {MeshBuilder().Ball({1, 2, 1}, kWhite, place).Build(), 8 * kPi / 3},
      {MeshBuilder().Cone(1, 0, 3, kWhite, place).Build(), kPi},
      {MeshBuilder().Rod({1, 1, 1}, {1, 4, 5}, 1, kWhite, 64).Build(), 5 * kPi},
      {MeshBuilder().Prism(notched, 2, kWhite, place).Build(), 10},
  };
  for (const auto& [mesh, volume] : solids) {
    SCOPED_TRACE(volume);
    MeshBuilder pair;
    // Placed at x = 20 so that the two halves stay apart. If the mirrored half faced inwards, it
    // would cancel the other and the sum would be near 0.
    pair.Mirrored([&pair, &mesh = mesh] { pair.Add(*mesh, {.at = {20, 0, 0}}); });
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f);
    EXPECT_NEAR(Volume(*pair.Build()), 2 * volume, volume * 0.02f);
    EXPECT_NEAR(Volume(*mesh->Reversed()), -volume, volume * 0.01f);
  }
}

TEST(MeshBuilder, GroupsNestAndPopUndoesTheirStyles) {
  MeshBuilder b;
  b.Push({.at = {10, 0, 0}, .turn = {0, 90, 0}}).Push({.scale = Vec3(2)});
  b.Shadows(MeshBuilder::Shadow::kOnly).Box(Vec3(50), kWhite).Pop();
  // The inner group is closed, so neither its scale nor its shadow style applies. The outer turn
  // takes z = 3 to x = 3 and its offset adds 10, giving 13. The earlier box, which casts a shadow
  // only, does not widen the bounds.
  const Bounds bounds = b.Box({1, 1, 4}, kWhite, {.at = {0, 0, 3}}).Pop().Build()->GetBounds();
  EXPECT_TRUE(Near(bounds.Center(), {13, 0, 0}));
  EXPECT_TRUE(Near(bounds.Size(), {4, 1, 1}));
  EXPECT_THROW(b.Pop(), std::logic_error);
}

}  // namespace
}  // namespace tide
