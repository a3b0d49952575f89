#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>

#include "engine/physics/body.h"

namespace tide {

class RigidBody;

// A Bullet world that mirrors the solid colliders, to move the rigid bodies among them.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  void Step(const std::vector<Body*>& running, Roster<RigidBody>& rigid_bodies, float seconds);

 private:
  struct Mirror {
    Body* body = nullptr;
    // Null for a body that the simulation does not move.
    RigidBody* rigid = nullptr;
    std::shared_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> twin;
    bool seen = false;
  };

  void Reflect(Body& body, RigidBody* rigid);
  void DropUnseen();
  static void CopyBack(const Mirror& mirror);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  // By the id of the body.
  std::map<std::uint32_t, Mirror> mirrors_;
};

}  // namespace tide
