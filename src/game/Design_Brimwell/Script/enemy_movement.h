#pragma once

#include "engine/scene/object.h"

namespace tide::brimwell {

// Flees from the object tagged "Player", wobbling as it goes.
class EnemyMovement : public Component {
 public:
  Ref<Object> player;
  float moveSpeed = 5;
  // The share of the turn away that it makes in a second.
  float turnSpeed = 120;
  float retreatDistance = 10;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace tide::brimwell
