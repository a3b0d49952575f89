#pragma once

#include "engine/scene/object.h"

namespace tide {

class Camera;

// The floating touch stick: a touch plants it, and dragging sets the direction and the speed.
class SwipeAngleCode : public Component {
 public:
  // How far the knob can leave the ring, in the stick camera's units.
  static constexpr float kKnobReach = 0.5f;

  Camera* cameraInput = nullptr;
  Object* objectSwipeController = nullptr;    // the ring
  Object* objectSwipeControllerIn = nullptr;  // the knob

  bool active = false;
  bool power_active = false;  // cleared for good when the first stage is cleared
  bool input_touch = false;   // a touch is held that began while the stick was on
  bool input_flag = false;    // that touch has left the dead zone
  int input_kakudo = 0;       // degrees; 0 is towards the camera
  float input_distance = 0;
  Vec2 input_vec{0};  // the touch-down point less the present one, in a frame of 9 by 16
  Vec3 input_vec_move{0};
  float input_distance_from_controller = 0;

  // Switching it off stops the steering at once.
  void SetActive(bool _flag);
  void SetPowerActive(bool _flag) { power_active = _flag; }
  // True while the player steers.
  bool CheckInputFlag() const { return input_flag && input_touch; }
  int GetInputKakudo() const { return input_kakudo; }
  const Vec3& GetInputVecMove() const { return input_vec_move; }
  float GetInputDistanceFromController() const { return input_distance_from_controller; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void MeasureDrag();
  void Draw();

  // In whole pixels.
  Vec2 input_down{0};
  Vec2 input_now{0};
};

}  // namespace tide
