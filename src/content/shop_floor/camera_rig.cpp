/*
 * Builds the main camera with its zoom clip and moves it late in the frame. Zoom and screen shape
 * set the view size even while the shopkeeper's code reports the camera as busy; only the
 * following stops then.
 */
#include "content/shop_floor/camera_rig.h"

#include <cmath>

#include "content/palette.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kHalfHeight = 16;
constexpr float kUsualAspect = 9.0f / 16;
// The share of the way that it would catch up in a second.
constexpr float kFollowRate = 10;

}  // namespace

Object& CameraRig::AddTo(GameCode& game) {
  Object& object = game.GetWorld().CreateObject("Main Camera");
  object.SetTag(Camera::kMainTag);
  object.SetRotation(LookRotation(-MyselfCode::kCameraOffset));
  Camera& camera = object.Add<Camera>();
  camera.background = Palette::kSea;
  camera.near_clip = -20;
  object.Add<CameraRig>(game);
  const auto set_zoom = [](Object& target, float zoom) { target.Get<CameraRig>().zoom_ = zoom; };
  object.Add<ClipPlayer>().Add(
      "anim_main_camera_projection_size",
      Clip::Once(3.4f).Value("", set_zoom, {{0, 1}, {0.7f, 0.55f}, {2.5f, 0.55f}, {3.4f, 1}}));
  object.AddChild("Billboard Camera");
  return object;
}

void CameraRig::OnLateFrame() {
  // A narrow screen gets back some of the width that it lacks.
  const float widening = std::sqrt(std::max(kUsualAspect / GetWorld().screen.Aspect(), 1.0f));
  // The square root splits the correction between width and height: at an aspect of 0.45, 0.5625 /
  // 0.45 = 1.25 gives a size about 1.12 times larger.
  Owner().Get<Camera>().size = kHalfHeight * zoom_ * widening;

  const MyselfCode& myself = *game_.myselfCode;
  if (myself.CameraBusy()) return;
  // Before play it jumps the whole way. Afterwards the exponential keeps the pace independent of
  // frame rate: about 0.15 of the way in 1/60 s.
  const float share =
      game_.state < GameCode::STATE_PLAY ? 1 : 1 - std::exp(-kFollowRate * DeltaTime());
  Owner().SetPosition(
      Lerp(Owner().Position(), Flat(myself.Owner().Position()) + MyselfCode::kCameraOffset, share));
}

}  // namespace tide
