/*
 * Builds two arrow meshes, each modelled on the first call and shared by later ones. Outlines lie
 * flat, with their second coordinate along z, and stack an orange slab, a white face and a yellow
 * centre at small height gaps so that the faces do not flicker.
 */
#include "content/models/arrows.h"

#include "content/models/modelling.h"
#include "content/palette.h"

namespace tide {

MeshPtr TutorialArrowMesh() {
  static const MeshPtr mesh = Model([](MeshBuilder& b) {
    // A flat arrow that leans back reads better from above than a round one.
    const std::vector<Vec2> outline{{0, 0},         {0.8f, 0.95f},   {0.34f, 0.95f}, {0.34f, 1.8f},
                                    {-0.34f, 1.8f}, {-0.34f, 0.95f}, {-0.8f, 0.95f}};
    b.Push({.turn = {-70, 0, 0}}).Prism(outline, 0.3f, Palette::kOrange, {.at = {0, -0.3f, 0}});
    b.Glow().Polygon(outline, kWhite, {.at = {0, 0.01f, 0}});
    // Drawn smaller by hand: the tip lies on the origin, so scaling the outline would leave no
    // white rim there.
    b.Polygon({{0, 0.16f},
               {0.58f, 0.85f},
               {0.24f, 0.85f},
               {0.24f, 1.7f},
               {-0.24f, 1.7f},
               {-0.24f, 0.85f},
               {-0.58f, 0.85f}},
              Palette::kSun, {.at = {0, 0.03f, 0}});
  });
  return mesh;
}

MeshPtr GuideArrowMesh() {
  static const MeshPtr mesh = Model([](MeshBuilder& b) {
    const std::vector<Vec2> outline{{0, 0.7f}, {0.68f, -0.7f}, {0, -0.35f}, {-0.68f, -0.7f}};
    b.Glow().Shadows(Shadow::kNone).Prism(outline, 0.08f, Palette::kOrange, {.at = {0, 0.1f, 0}});
    b.Polygon(outline, kWhite, {.at = {0, 0.19f, 0}});
    // The slab's top is at 0.1 + 0.08 = 0.18, just under both faces.
    b.Polygon(outline, Palette::kSun, {.at = {0, 0.21f, 0}, .scale = Vec3(0.7f)});
  });
  return mesh;
}

}  // namespace tide
