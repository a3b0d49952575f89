#pragma once

#include "game/Design_Brimwell/Script/tags.h"

namespace tide::brimwell {

// Destroys its object when the player bumps into it.
class Destroy : public Component {
 private:
  void OnContactBegin(Collider& other) override {
    if (IsPlayer(other)) Owner().Destroy();
  }
};

}  // namespace tide::brimwell
