#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

// Hands its object to the simulation: it falls, tumbles and is stopped by solid colliders. Its
// shape is the first solid collider of the same object; with none it falls through everything.
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1) : mass_(mass) {}

  bool use_gravity = true;
  Vec3 velocity{0};

  float Mass() const { return mass_; }
  void AddImpulse(const Vec3& impulse) { velocity += impulse / mass_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float mass_;
  RosterSlot slot_;
};

}  // namespace tide
