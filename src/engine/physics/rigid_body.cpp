/*
 * Puts a rigid body on the roster that the physics simulates, and makes movers of the colliders
 * already on its object.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace tide {

void RigidBody::OnEnable() {
  GetWorld().Use<Physics>().rigid_bodies.Add(*this, slot_);
  for (const auto& component : Owner().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->AsMover();
  }
}

void RigidBody::OnDisable() { GetWorld().Use<Physics>().rigid_bodies.Remove(slot_); }

}  // namespace tide
