#pragma once

#include "engine/scene/component.h"

namespace tide::brimwell {

// On its first frame, turns the mesh of its object inside out and makes it a collider, so that it
// keeps things in instead of out.
class ReverseCollider : public Component {
 public:
  bool removeExistingColliders = true;

 private:
  void OnFirstFrame() override;
};

}  // namespace tide::brimwell
