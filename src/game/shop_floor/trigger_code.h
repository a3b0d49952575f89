#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace tide {

// Trigger areas know the movers by the names of their colliders' objects.
inline constexpr char kMyselfInner[] = "MyselfInner";
inline constexpr char kCartCollider[] = "CartCollider";
inline constexpr char kWorkerInner[] = "WorkerInner";

// Sits on a trigger volume and calls `kHit` of its owner when the named mover enters or leaves.
template <class Target, auto kHit, const char* kMover>
class TriggerCode : public Component {
 public:
  explicit TriggerCode(Target& target) : target_(target) {}

  void OnTriggerEnter(Collider& other) override { Hit(other, true); }
  void OnTriggerLeave(Collider& other) override { Hit(other, false); }

 private:
  void Hit(const Collider& other, bool inside) {
    if (other.Owner().Name() == kMover) (target_.*kHit)(inside);
  }

  Target& target_;
};

}  // namespace tide
