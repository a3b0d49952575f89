/*
 * Draws small scenes into snapshots and compares the colours found at chosen points, or the counts
 * of triangles and draw calls. The fixture sets a screen of 160 by 160, a white ground and a
 * camera that shows 5 units to either side of the origin. Points of the world are turned into
 * pixels by that same camera. A snapshot draws when it is made and keeps that picture, so after a
 * change the tests redraw it or make a new one.
 */
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/snapshot.h"
#include "support/world_test.h"

namespace tide {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);

// Compares without alpha and allows a small error from drawing and rounding.
testing::AssertionResult Looks(const Color& seen, const Color& wanted) {
  return Near({seen.r, seen.g, seen.b}, {wanted.r, wanted.g, wanted.b}, 0.02f);
}

// Stretches a texture over the screen.
struct Picture : Overlay {
  void Emit(QuadList& quads) override {
    const Vec2 size = GetWorld().screen.size;
    quads.Add(*texture, {{{{0, size.y, 0}, {0, 0}},
                          {{size.x, size.y, 0}, {1, 0}},
                          {{size.x, 0, 0}, {1, 1}},
                          {{0, 0, 0}, {0, 1}}}});
  }

  std::shared_ptr<Texture> texture = std::make_shared<Texture>(32, 32);
};

// A square that lies on the ground.
struct Marking : FlatRenderer {
  // Fills the one pixel with opaque white, so that the marking's colour alone decides what is
  // seen.
  Marking() { std::ranges::fill(texture.EditRows(0, 1), 255); }
  // Must enclose what is emitted: the corners lie at 3 on both axes, about 4.25 from the centre.
  float Radius() const override { return 5; }
  void Emit(QuadList& quads, float /*pixels_per_unit*/) override {
    const auto corner = [&](float x, float z) {
      return QuadVertex{Owner().ToWorld({x, 0.05f, z}), {0, 0}, color};
    };
    quads.Add(texture, {corner(-3, -3), corner(3, -3), corner(3, 3), corner(-3, 3)});
  }

  Texture texture{1, 1};
};

class Drawing : public WorldTest {
 protected:
  Drawing() {
    world.screen.size = {160, 160};
    Place(MeshBuilder().Quad({40, 40}, kWhite).Build(), Vec3(0));
  }

  MeshRenderer& Place(MeshPtr mesh, const Vec3& position, Color tint = kWhite) {
    Object& object = world.CreateObject("thing");
    object.SetPosition(position);
    return object.Add<MeshRenderer>(std::move(mesh), tint);
  }

  Color At(const Snapshot& shot, const Vec3& point) { return shot.At(camera.WorldToScreen(point)); }

  Camera& camera = AddGameCamera(world, Vec3(0), 5);
  MeshPtr cube = MeshBuilder().Box(Vec3(2), kWhite).Build();
};

TEST_F(Drawing, ScreenAndWorldPointsConvertWithoutAWindow) {
  EXPECT_EQ(Camera::Main(world), &camera);
  const float distance = Distance(camera.Owner().Position(), Vec3(0));
  // The origin falls on pixel 80 and a unit is 16 pixels wide, so x = 5 lands on 80 + 80 = 160.
  // The third value is the depth, which the way back to the world needs.
  EXPECT_TRUE(Near(camera.WorldToScreen({5, 0, 0}), {160, 80, distance}));
  EXPECT_TRUE(Near(camera.ScreenToWorld(camera.WorldToScreen({1, 2, 3})), {1, 2, 3}));
}

TEST_F(Drawing, ShadowsAreBlueAndDoNotAddUp) {
  // The light moves 1 along x for each unit it falls. The cube's top edge at x = -1, 2 above the
  // ground, casts its shadow as far as x = 1, so the origin is shaded and x = 2 is lit.
  world.CreateObject("sun").Add<Light>(Lighting{.direction = {1, -1, 0}});
  Place(cube, {-2, 1, 0}, kRed);
  MeshRenderer& second = Place(cube, {-2, 1, 0.2f}, kRed);
  second.SetEnabled(false);
  Snapshot shot(world);
  const Color shadow = At(shot, {0, 0, 0});
  EXPECT_TRUE(Looks(At(shot, {-2, 2, 0}), kRed));
  EXPECT_TRUE(Looks(At(shot, {2, 0, 0}), kWhite));
  EXPECT_LT(shadow.r + 0.1f, shadow.b);

  // This cube also shades the origin, which must not get any darker for it.
  second.SetEnabled(true);
  shot.Redraw(world);
  EXPECT_TRUE(Looks(At(shot, {0, 0, 0}), shadow));
}

TEST_F(Drawing, OnlyWhatIsInViewIsSentAndInFewCalls) {
  const int empty = Snapshot(world).Stats().triangles;
  // None of these three may add a triangle: one is out of view, one is on a layer that the camera
  // does not draw and one is inactive.
  Place(cube, {30, 1, 0});
  Place(cube, {0, 1, 0}).layers = 2;
  Place(cube, {0, 1, 0}).Owner().SetActive(false);
  EXPECT_EQ(Snapshot(world).Stats().triangles, empty);

  Place(cube, {-6.5f, 3, 0});  // out of view, but its shadow is not
  EXPECT_GT(Snapshot(world).Stats().triangles, empty);

  // Each cube has a mesh of its own, so staying under 5 calls means that different meshes are
  // drawn together.
  for (int i = 0; i < 200; ++i) Place(MeshBuilder().Box(Vec3(1), kRed).Build(), {0, i * 0.01f, 0});
  EXPECT_LT(Snapshot(world).Stats().draw_calls, 5);
}

TEST_F(Drawing, FlatsLieInOrderAndMeshesHideThem) {
  Place(cube, {0, 1, 0}, kGreen);
  Marking& top = world.CreateObject("top").Add<Marking>();
  top.color = kRed.WithAlpha(0.5f);
  // The higher order puts this marking over the black one although it was created first. Half red
  // over black gives 0.5 red.
  top.order = 1;
  world.CreateObject("bottom").Add<Marking>().color = kBlack;
  Snapshot shot(world);
  EXPECT_TRUE(Looks(At(shot, {-2, 0, 0}), {0.5f, 0, 0}));
  EXPECT_TRUE(Looks(At(shot, {0, 2, 0}), kGreen));

  // Without the depth test the marking also covers the cube, so half red blends with green.
  top.depth_test = false;
  shot.Redraw(world);
  EXPECT_TRUE(Looks(At(shot, {0, 2, 0}), {0.5f, 0.5f, 0}));
}

TEST_F(Drawing, APreviewIsUprightOnAClearBackgroundAndTexturesFollowEdits) {
  Picture& picture = world.CreateObject("picture").Add<Picture>();
  Camera& preview = AddGameCamera(world, Vec3(0), 5);
  preview.layers = 2;
  // Where the preview sees nothing, its texture stays transparent and the white ground shows
  // through the picture.
  preview.background = kClear;
  preview.target = picture.texture;
  Place(cube, {0, 3, 0}, kRed).layers = 2;
  Snapshot shot(world);
  EXPECT_TRUE(Looks(At(shot, {0, 4, 0}), kRed));
  EXPECT_TRUE(Looks(At(shot, {0, -4, 0}), kWhite));

  preview.SetEnabled(false);
  picture.texture = std::make_shared<Texture>(1, 8);
  // Draws the new texture once while it is still empty, so that the next redraw has to pick up the
  // edit made in between.
  shot.Redraw(world);
  // Makes the pixel of the last row opaque, leaving it black. The picture puts that eighth of the
  // texture at screen heights 0 to 20, so a point at 2 turns black and one at 150 does not.
  picture.texture->EditRows(7, 1)[3] = 255;
  shot.Redraw(world);
  EXPECT_TRUE(Looks(shot.At({80, 150}), kWhite));
  EXPECT_TRUE(Looks(shot.At({80, 2}), kBlack));
}

}  // namespace
}  // namespace tide
