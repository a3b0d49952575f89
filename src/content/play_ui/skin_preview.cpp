/*
 * Builds a small stage in the world with the shopkeeper on a pedestal, two confetti cannons and a
 * "new" mark, and films it into a texture. AddSkinPreview returns that texture as a sprite for the
 * interface. Stage, light and camera share one render layer, which keeps the stage out of views
 * that leave that layer out.
 */
#include "content/models/effects.h"
#include "content/models/figures.h"
#include "content/models/modelling.h"
#include "content/play_ui/parts.h"
#include "content/ui/texts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/world_text.h"

namespace tide {
namespace {

constexpr std::uint32_t kPreviewLayer = 1 << 3;
constexpr int kPicturePixels = 768;

// The outline starts and ends on the axis, which closes the shape. Its top is at height 0, where
// the figure stands.
void Pedestal(MeshBuilder& b) {
  b.Lathe({{0, -0.3f}, {1.3f, -0.3f}, {1.3f, -0.08f, kWhite}, {1.2f, 0, Palette::kPink}, {0, 0}},
          Tone::kRare, {.sides = 40});
}

Camera& AddCamera(Object& stage) {
  Object& object = stage.AddChild("Camera", {0, 5, -12});
  object.LookAt({0, 1.35f, 0});
  Camera& camera = object.Add<Camera>();
  camera.size = 2.2f;
  camera.layers = kPreviewLayer;
  // A clear background lets whatever lies behind the sprite show around the figure.
  camera.background = kClear;
  camera.target = std::make_shared<Texture>(kPicturePixels, kPicturePixels);
  return camera;
}

void AddNewMark(Object& stage) {
  constexpr float kSeconds = 4.5f;
  Object& mark = stage.AddChild("New", {-1.35f, 2.5f, -1});
  mark.SetLocalEuler({0, 0, 14});
  Object& word = mark.AddChild("word");
  word.Add<WorldText>(Translate("common.new", LanguageOf(stage.GetWorld())),
                      Outlined(0.55f, Palette::kSun));
  // The word is off until the clip turns it on at 0, and off again after 4.5 seconds. The player
  // sits on the parent, which stays active meanwhile and keeps the tilt apart from the scaling.
  word.SetActive(false);
  mark.Add<ClipPlayer>().Add("anim_skin3d_new",
                             Clip::Once(kSeconds)
                                 .Visible("word", {{0, true}, {kSeconds, false}})
                                 .Scale("word", {{0, 0.1f}, {0.5f, 1, Ease::kOutBack}}));
}

}  // namespace

Sprite AddSkinPreview(GameCode& game) {
  Object& stage = game.GetWorld().CreateObject("Skin3D");
  stage.SetActive(false);
  game.objectSkin3D = &stage;
  AddPart(stage, "pedestal", Model(Pedestal));
  Object& figure = stage.AddChild("prefabHumanMyself");
  // Turned round to face the camera, which stands on the negative z side.
  figure.SetLocalEuler({0, 180, 0});
  BuildShopkeeperFigure(figure);

  for (const int i : {0, 1}) {
    // The cannons mirror each other: the left one at -1.5 is turned by -18 degrees, the right one
    // at 1.5 by 18, so both lean in over the figure.
    const float side = i == 0 ? -1 : 1;
    Object& cannon = stage.AddChild("prefabConfettiDirectionalRainbowForSkin" + std::to_string(i),
                                    {side * 1.5f, 0, 0});
    cannon.SetLocalEuler({0, 0, side * 18});
    cannon.SetLocalScale(Vec3(0.65f));
    AddConfetti(cannon);
  }
  AddNewMark(stage);
  // From the front, so that no hat shades the face.
  stage.Add<Light>(Lighting{.direction = {0.3f, -0.55f, 0.78f}}).layers = kPreviewLayer;
  // Has to run after the models are added: a renderer that joins the stage later keeps its own
  // layer, and this camera sees only the preview's.
  stage.ForEachInTree([](Object& object) {
    if (Renderer* renderer = object.Find<Renderer>()) renderer->layers = kPreviewLayer;
  });
  return Sprite::Of(*AddCamera(stage).target);
}

}  // namespace tide
