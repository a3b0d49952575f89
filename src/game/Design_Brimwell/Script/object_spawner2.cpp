/*
 * Throws one object after each interval, up to spawnCount, giving each an impulse in a random
 * direction within the fan. Disabling ends the volley, and enabling starts a full one.
 */
#include "game/Design_Brimwell/Script/object_spawner2.h"

#include "engine/physics/rigid_body.h"
#include "game/Design_Brimwell/Script/dice.h"

namespace tide::brimwell {

void ObjectSpawner2::OnEnable() {
  isActive = true;
  Start(ThrowVolley());
}

void ObjectSpawner2::OnDisable() {
  isActive = false;
  StopSequences();  // or switching off and on between two throws would leave two volleys going
}

Sequence ObjectSpawner2::ThrowVolley() {
  co_await Seconds(spawnInterval);
  // The conditions are tested before each throw, since they may change during the wait.
  for (int i = 0; i < spawnCount && isActive && objectPrefab; ++i) {
    Throw();
    co_await Seconds(spawnInterval);
  }
}

void ObjectSpawner2::Throw() {
  const Object& thrown = GetWorld().Instantiate([this](Object& spawned) {
    objectPrefab(spawned);
    spawned.SetPosition(Owner().Position());
    spawned.SetRotation(kNoRotation);
  });
  const Vec3 direction = Yaw(Dice::Of(*this).Float(-arcAngle, arcAngle)) * Owner().Forward();
  // An object without a RigidBody is still spawned, but gets no impulse.
  if (auto* body = thrown.Find<RigidBody>()) body->AddImpulse(direction * forwardDistance);
}

}  // namespace tide::brimwell
