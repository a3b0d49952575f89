/*
 * Moves the object forwards at a speed drawn anew in each frame, which makes the pace uneven.
 */
#include "game/Design_Brimwell/Script/random_movement.h"

#include "game/Design_Brimwell/Script/dice.h"
#include "game/Design_Brimwell/Script/tags.h"

namespace tide::brimwell {

void RandomMovement::OnFrame() {
  timeCount += DeltaTime();
  const float stride = DeltaTime() * Dice::Of(*this).Float(slowest_, fastest_);
  Owner().SetPosition(Owner().Position() + Owner().Forward() * stride);
  // The limit is redrawn each frame too: with a chargeTime of 1, no run ends before 0.5 s or
  // outlasts the first frame past 1 s.
  if (timeCount <= chargeTime * Dice::Of(*this).Float(0.5f, 1)) return;
  Owner().SetLocalRotation(Yaw(Dice::WholeAngle(*this)));
  timeCount = 0;
}

void RandomMovement::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Owner().SetLocalRotation(Owner().LocalRotation() * Yaw(180));
}

}  // namespace tide::brimwell
