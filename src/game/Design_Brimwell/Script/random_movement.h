#pragma once

#include "engine/scene/component.h"

namespace tide::brimwell {

// Dashes straight ahead, takes a new heading every so often, and turns about at the player.
class RandomMovement : public Component {
 public:
  RandomMovement() : RandomMovement(4, 7) {}

  // The longest that one run lasts; the shortest is half of it.
  float chargeTime = 1;
  float timeCount = 0;

 protected:
  // In units a second.
  RandomMovement(float slowest, float fastest) : slowest_(slowest), fastest_(fastest) {}

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  float slowest_;
  float fastest_;
};

// The same at a toddle.
class RandomMovementBaby : public RandomMovement {
 public:
  RandomMovementBaby() : RandomMovement(1, 2) {}
};

}  // namespace tide::brimwell
