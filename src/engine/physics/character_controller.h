#pragma once

#include "engine/physics/collider.h"

namespace tide {

// An upright capsule that carries its object over floors and along walls. To teleport it, switch
// it off with SetEnabled, place the object and switch it on again.
class CharacterController : public CapsuleCollider {
 public:
  // The capsule stands on the object's origin.
  CharacterController(float radius, float height);

  // Goes as far as the solid colliders allow and slides along them. When one has appeared on top
  // of the capsule, steps out to the nearest free place first. Does nothing while switched off.
  void Move(const Vec3& displacement);
  // Whether the last move ended on a floor.
  bool Grounded() const { return grounded_; }

 private:
  float radius_;
  bool grounded_ = false;
};

}  // namespace tide
