#pragma once

namespace tide {

// The points of a frame at which systems work; World::Step gives the whole order.
enum class Phase { kInput, kPhysics, kTweens, kAgents, kAnimation, kAfterLateFrame };

// The world-wide half of an engine module, such as the physics. World::Use makes it on first use,
// from a World&; it outlives every object.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  virtual void Step(Phase /*phase*/) {}
};

}  // namespace tide
