#pragma once

#include "engine/scene/object.h"

namespace tide::brimwell {

// Each time it is enabled, throws a volley of objects forwards in a fan.
class ObjectSpawner2 : public Component {
 public:
  Template objectPrefab;
  int spawnCount = 10;
  // Degrees to either side.
  float arcAngle = 30;
  float spawnInterval = 0.02f;
  // The strength of the impulse.
  float forwardDistance = 10;
  bool isActive = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Sequence ThrowVolley();
  void Throw();
};

}  // namespace tide::brimwell
