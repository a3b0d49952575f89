#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"

namespace tide::brimwell {

// Strolls over the walkable surface from one random point near `central` to the next, resting at
// each. It needs a NavAgent, and tells an Animator its squared speed as the float "Blend".
class RandomMove : public Component {
 public:
  RandomMove() = default;

  Ref<Object> central;
  Ref<NavAgent> agent;
  float radius = 3;
  float waitTime = 2;
  float time = 0;
  Ref<Animator> anim;

 protected:
  enum class Turning { kAtOnce, kByAgent };

  explicit RandomMove(Turning turning) : turning_(turning) {}

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void GoToNextPoint();
  void StopHere();

  Turning turning_ = Turning::kAtOnce;
};

// Turns along its way, instead of towards the point as it sets off.
class RandomMove2 : public RandomMove {
 public:
  RandomMove2() : RandomMove(Turning::kByAgent) {}
};

}  // namespace tide::brimwell
