/*
 * Spawns one object at once and then one after each interval, until the duration is over or there
 * is no template. With an interval of 2 and a duration of 10 that makes five, at about 0, 2, 4, 6
 * and 8 s.
 */
#include "game/Design_Brimwell/Script/object_spawner.h"

#include "game/Design_Brimwell/Script/dice.h"

namespace tide::brimwell {

Sequence ObjectSpawner::SpawnForAWhile() {
  const double end = GetWorld().Time() + spawnDuration;
  while (objectToSpawn && GetWorld().Time() < end) {
    Spawn();
    co_await Seconds(spawnInterval);
  }
}

void ObjectSpawner::Spawn() {
  const auto within = [this](float range) { return Dice::Of(*this).Float(-range, range); };
  // Braces draw from left to right.
  const Vec3 offset{within(randomRange.x), within(randomRange.y), within(randomRange.z)};
  const Vec3 angles{Dice::WholeAngle(*this), Dice::WholeAngle(*this), Dice::WholeAngle(*this)};
  const auto placed = [&](Object& spawned) {
    // The template runs first, so that the random placement has the last word.
    objectToSpawn(spawned);
    spawned.SetPosition(Owner().Position() + offset);
    spawned.SetRotation(FromEuler(angles));
  };
  GetWorld().Instantiate(placed, &Owner());
}

}  // namespace tide::brimwell
