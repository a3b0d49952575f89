#pragma once

#include "engine/scene/object.h"

namespace tide::brimwell {

// From when it is enabled, scatters children about itself for a while.
class ObjectSpawner : public Component {
 public:
  Template objectToSpawn;
  float spawnInterval = 2;
  float spawnDuration = 10;
  Vec3 randomRange{1};

 private:
  void OnEnable() override { Start(SpawnForAWhile()); }

  Sequence SpawnForAWhile();
  void Spawn();
};

}  // namespace tide::brimwell
