#pragma once

#include "engine/scene/object.h"

namespace tide {

// Turns its object smoothly towards a target, on the ground plane.
class LookAtSmoothXZCode : public Component {
 public:
  bool active = false;
  float time = 5;  // the rate of turning
  Ref<Object> baseTransform;
  Ref<Object> lookTransform;

 private:
  void OnFrame() override {
    constexpr float kTooNear = 0.01f;
    if (!active || !lookTransform) return;
    const Vec3 way = lookTransform->Position() - baseTransform->Position();
    if (glm::length(way) < kTooNear) return;
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(Flat(way)), DeltaTime() * time));
  }
};

}  // namespace tide
