/*
 * Moves the rigid bodies by mirroring the solid colliders in a Bullet world, stepping that world
 * and copying the results back to the objects. The twins are kept between frames and found by the
 * id of their body; those whose body was not reflected in a frame are dropped before stepping.
 * Position and velocity are sent in and read back every frame, so game code may change them in
 * between.
 */
#include "engine/physics/simulation.h"

#include <set>

#include "engine/physics/gravity.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

// Short enough that a thrown ball does not pass through a mesh between two steps.
constexpr float kLongestStep = 1.0f / 120;
constexpr float kSpinDamping = 0.05f;

// Relies on the user pointer that Reflect sets before it adds the twin to the world.
const Body& BodyOf(const btBroadphaseProxy* proxy) {
  return *static_cast<Body*>(
      static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

void CollideUnlessSwitchedOff(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                              const btDispatcherInfo& info) {
  if (BodyOf(pair.m_pProxy0).Blocks(BodyOf(pair.m_pProxy1))) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  } else if (pair.m_algorithm) {
    // Bullet would go on honouring the contact points that it has cached.
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
  }
}

// Changes the velocity before the position: from rest, 0.1 seconds give a velocity of -0.981 and a
// fall of 0.0981.
void FlyFreely(RigidBody& rigid, float seconds) {
  if (rigid.use_gravity) rigid.velocity += kGravity * seconds;
  rigid.Owner().SetPosition(rigid.Owner().Position() + rigid.velocity * seconds);
}

}  // namespace

Simulation::Simulation() { dispatcher_.setNearCallback(CollideUnlessSwitchedOff); }

// Step leaves no mark set, so this takes every twin out of the world before the twins are
// destroyed.
Simulation::~Simulation() { DropUnseen(); }

void Simulation::Step(const std::vector<Body*>& running, Roster<RigidBody>& rigid_bodies,
                      float seconds) {
  std::set<const RigidBody*> shaped;
  for (Body* body : running) {
    if (body->trigger) continue;
    RigidBody* rigid = body->mover ? body->collider->Owner().Find<RigidBody>() : nullptr;
    // The insert succeeds once for each rigid body, so the first solid body met becomes its shape.
    // Further ones are mirrored as bodies that the simulation does not move.
    const bool moves = rigid && rigid->Running() && shaped.insert(rigid).second;
    Reflect(*body, moves ? rigid : nullptr);
  }
  DropUnseen();

  // A frame of 1/50 second makes 3 steps of 1/150, and one of 0 seconds makes none. The 0 passed
  // below has Bullet take the given time as a single step instead of cutting it into its own
  // ticks.
  const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
  for (int i = 0; i < steps; ++i) world_.stepSimulation(seconds / steps, 0);

  for (const auto& [id, mirror] : mirrors_) {
    if (mirror.rigid) CopyBack(mirror);
  }
  rigid_bodies.ForEach([&](RigidBody& rigid) {
    if (!shaped.contains(&rigid)) FlyFreely(rigid, seconds);
  });
  // The objects have moved, and the search for touches reads the bodies next.
  for (Body* body : running) body->Follow();
}

void Simulation::Reflect(Body& body, RigidBody* rigid) {
  Mirror& mirror = mirrors_[body.id];
  // A new entry has no shape, so it is filled in here too. The old twin must leave the world
  // before the assignment destroys it.
  if (mirror.shape != body.Shape() || mirror.rigid != rigid) {
    if (mirror.twin) world_.removeRigidBody(mirror.twin.get());
    // Bullet treats a mass of 0 as a body that never moves.
    const float mass = rigid ? rigid->Mass() : 0;
    btVector3 inertia(0, 0, 0);
    if (rigid) body.Shape()->calculateLocalInertia(mass, inertia);
    mirror = {&body, rigid, body.Shape(),
              std::make_unique<btRigidBody>(mass, nullptr, body.Shape().get(), inertia)};
    mirror.twin->setUserPointer(&body);
    mirror.twin->setDamping(0, kSpinDamping);
    mirror.twin->setWorldTransform(body.Transform());
    world_.addRigidBody(mirror.twin.get());
  }
  mirror.seen = true;
  mirror.twin->setCenterOfMassTransform(body.Transform());
  if (!rigid) return;
  // A sleeping twin would ignore the new velocity.
  mirror.twin->activate();
  // Adding a twin gives it the gravity of the Bullet world, so its own is set after that.
  mirror.twin->setGravity(ToBullet(rigid->use_gravity ? kGravity : Vec3(0)));
  mirror.twin->setLinearVelocity(ToBullet(rigid->velocity));
}

void Simulation::DropUnseen() {
  for (auto entry = mirrors_.begin(); entry != mirrors_.end();) {
    // Clears the mark as it reads it, ready for the next frame.
    if (std::exchange(entry->second.seen, false)) {
      ++entry;
    } else {
      world_.removeRigidBody(entry->second.twin.get());
      entry = mirrors_.erase(entry);
    }
  }
}

void Simulation::CopyBack(const Mirror& mirror) {
  const btTransform& transform = mirror.twin->getWorldTransform();
  const Quat rotation = FromBullet(transform.getRotation());
  Object& object = mirror.rigid->Owner();
  object.SetRotation(rotation);
  // The twin sits at the centre of the shape, not at the object's origin. With a centre of (0, 1,
  // 0), no rotation and the twin at height 5, the object goes to height 4.
  object.SetPosition(FromBullet(transform.getOrigin()) - rotation * mirror.body->ScaledCenter());
  mirror.rigid->velocity = FromBullet(mirror.twin->getLinearVelocity());
}

}  // namespace tide
