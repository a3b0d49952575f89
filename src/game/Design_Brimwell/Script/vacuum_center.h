#pragma once

#include "engine/physics/collider.h"
#include "game/Design_Brimwell/Script/dust.h"

namespace tide::brimwell {

// Draws in the Dust that enters its trigger.
class VacuumCenter : public Component {
 public:
  float _vacuumTime = 0;

 private:
  void OnTriggerEnter(Collider& other) override {
    if (Dust* dust = other.Owner().Find<Dust>()) dust->Vacuumed(Owner(), _vacuumTime);
  }
};

}  // namespace tide::brimwell
