/*
 * Turns a held touch into a direction and a strength for steering. OnFrame notes where the touch
 * began and where it is now, MeasureDrag derives the direction, and Draw places the stick and
 * takes the strength from the distance between knob and ring.
 */
#include "game/shop_floor/player/swipe_angle_code.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

const Vec2 kDragFrame{9, 16};
constexpr float kDeadZone = 0.1f;
constexpr float kDrawDepth = 5;

}  // namespace

void SwipeAngleCode::SetActive(bool _flag) {
  active = _flag;
  objectSwipeController->SetActive(false);
  // Forgetting the touch means that a finger still down when the stick comes back does not steer
  // until it presses anew.
  if (!_flag) input_touch = input_flag = false;
}

void SwipeAngleCode::OnFirstFrame() {
  SetActive(true);
  SetPowerActive(true);
}

void SwipeAngleCode::OnFrame() {
  if (!active || !power_active) return;
  const Pointer& pointer = GetWorld().pointer;
  input_now = glm::trunc(pointer.Position());
  if (pointer.Pressed() && !pointer.Claimed()) {
    input_touch = true;
    input_down = input_now;
  }
  if (!pointer.Held()) input_touch = input_flag = false;
  if (input_touch) MeasureDrag();
  Draw();
}

void SwipeAngleCode::MeasureDrag() {
  // Scaled to the screen, so the resolution does not matter: 120 pixels across a width of 1080
  // give 120 / 1080 * 9 = 1.
  const Vec2 drag = (input_down - input_now) / GetWorld().screen.size * kDragFrame;
  const float length = glm::length(drag);
  // Back inside the dead zone, the last direction and input_flag are kept until the touch ends.
  if (length < kDeadZone) return;
  input_flag = true;
  input_distance = length;
  input_vec = drag;
  input_vec_move = Vec3(-drag.x, 0, -drag.y) / length;
  input_kakudo = static_cast<int>(Degrees(std::atan2(drag.x, drag.y)));
  // A drag straight to the right gives atan2(-1, 0), which is -90 degrees and becomes 270.
  if (input_kakudo < 0) input_kakudo += 360;
}

void SwipeAngleCode::Draw() {
  objectSwipeController->SetActive(input_touch);
  // Cleared before the return, so no strength is left over once the touch ends.
  input_distance_from_controller = 0;
  if (!input_touch) return;
  const auto on_stick_plane = [this](const Vec2& pixel) {
    return Vec3(Vec2(cameraInput->ScreenToWorld(Vec3(pixel, 0))), kDrawDepth);
  };
  const Vec3 ring = on_stick_plane(input_down);
  const Vec3 knob = MoveTowards(ring, on_stick_plane(input_now), kKnobReach);
  objectSwipeController->SetPosition(ring);
  objectSwipeControllerIn->SetPosition(knob);
  input_distance_from_controller = Distance(ring, knob);
}

}  // namespace tide
