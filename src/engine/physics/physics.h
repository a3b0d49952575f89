#pragma once

#include "engine/physics/body.h"
#include "engine/scene/system.h"

namespace tide {

class RigidBody;
class Simulation;

// Knows the running colliders, steps the rigid bodies and raises the touch events. There are a
// few movers and some hundred colliders, so comparing their bounds one by one is the fastest way.
class Physics : public System {
 public:
  explicit Physics(World& world);
  ~Physics() override;

  Roster<Body> bodies;
  Roster<RigidBody> rigid_bodies;

  void Step(Phase phase) override;

  // Gives the body its id, unless it has one.
  void Number(Body& body);
  void SetContacts(Body& a, Body& b, bool on);
  // The bodies that block `body` and lie within `reach` of its bounds.
  std::vector<const Body*> BlockersNear(const Body& body, float reach);

 private:
  struct Touch {
    std::pair<std::uint32_t, std::uint32_t> ids;
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger;
  };

  void Simulate();
  std::vector<Touch> FindTouches();
  bool Touching(const Body& mover, const Body& other);
  static void RaiseBegin(const Touch& touch);
  static void RaiseEnd(const Touch& touch);

  World& world_;
  std::uint32_t last_id_ = 0;
  // In order of their ids.
  std::vector<Touch> touches_;
  // Only while there are rigid bodies.
  std::unique_ptr<Simulation> simulation_;
  // Kept between frames for their memory.
  std::vector<Body*> running_;
  std::vector<Gap> gaps_;
};

}  // namespace tide
