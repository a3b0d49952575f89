/*
 * Moves the main camera to something worth showing and back again. SetFocusPos and
 * SetFocusPosAndRot make the whole round trip, while SetFocusPosSingleIn only goes in and needs
 * SetFocusPosSingleOut to finish the show. Each way ends in EndFocus, which clears both flags and
 * gives the stick back. SetFocusPre is what raises the flags, and the other methods do not call
 * it.
 */
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

constexpr float kTravelSeconds = 1;
constexpr float kStaySeconds = 1;
constexpr float kChaseSpeedPerDistance = 3;

}  // namespace

void MyselfCode::SetFocusPre(bool _focus, bool _zoom) {
  is_focus = _focus;
  is_zoom = _zoom;
  swipeAngleCode->SetActive(false);
}

void MyselfCode::EndFocus() {
  is_focus = is_zoom = false;
  swipeAngleCode->SetActive(true);
}

void MyselfCode::SetFocusPos(const Vec3& _pos_target) {
  Object& camera = *objectMainCamera;
  // The camera's position is read while the sequence is built, so the last leg leads back to where
  // it stood at the call.
  Tween(*this)
      .Move(camera, _pos_target + kCameraOffset, kTravelSeconds, Ease::kInOutQuart)
      .Wait(kStaySeconds)
      .Move(camera, camera.Position(), kTravelSeconds, Ease::kInOutQuart)
      .OnComplete([this] { EndFocus(); });
}

void MyselfCode::SetFocusPosAndRot(const Vec3& _pos_target, const Quat& _rot_target,
                                   float _wait_time) {
  swipeAngleCode->SetActive(false);
  Object& camera = *objectMainCamera;
  Tween show(*this);
  const auto travel = [&](const Vec3& position, const Quat& rotation) {
    show.Move(camera, position, kTravelSeconds, Ease::kLinear)
        .Join()
        .Rotate(camera, rotation, kTravelSeconds, Ease::kLinear);
  };
  travel(_pos_target, _rot_target);
  show.Wait(_wait_time);
  travel(camera.Position(), camera.Rotation());
  show.OnComplete([this] { EndFocus(); });
}

void MyselfCode::SetFocusPosSingleIn(Object& _obj, float _time) {
  const Vec3 view = _obj.Position() + kCameraOffset;
  // The speed grows with the distance: 6 units away gives 18 per second, so the way in takes about
  // a third of a second from anywhere.
  const float speed = kChaseSpeedPerDistance * Distance(objectMainCamera->Position(), view);
  // A chase never ends by itself, so one whose handle is about to be replaced must go now.
  EndFocusPosSingleIn();
  tweener = Tween(*this).Chase(*objectMainCamera, view, speed).OnStep([this, followed = Ref(_obj)] {
    // The end is renewed at each step because the object may move. Once the object is gone, the
    // last end stands.
    if (followed) tweener.SetEnd(followed->Position() + kCameraOffset);
  });
  // This stops the chase but not the focus: the flags and the stick stay as they are until the way
  // out completes.
  Delay(_time, [this] { EndFocusPosSingleIn(); });
}

void MyselfCode::SetFocusPosSingleOut(const Vec3& _pos_target, float _time) {
  Tween(*this)
      .Wait(_time)
      .Move(*objectMainCamera, _pos_target + kCameraOffset, kTravelSeconds, Ease::kInOutQuart)
      .OnComplete([this] { EndFocus(); });
}

}  // namespace tide
