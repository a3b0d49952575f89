/*
 * OnFrame waits for the agent to come close to its point, then StopHere holds it there, adding up
 * the time over many frames until GoToNextPoint sends it on.
 */
#include "game/Design_Brimwell/Script/random_move.h"

#include "game/Design_Brimwell/Script/dice.h"

namespace tide::brimwell {
namespace {

constexpr float kArriveDistance = 0.5f;

}  // namespace

void RandomMove::OnFirstFrame() {
  agent = Owner().Find<NavAgent>();
  anim = Owner().Find<Animator>();
  if (!agent) return;
  agent->auto_braking = false;
  if (turning_ == Turning::kAtOnce) agent->update_rotation = false;
  GoToNextPoint();
}

void RandomMove::OnFrame() {
  if (!agent) return;
  // The remaining distance counts only once the path has been worked out.
  if (!agent->PathPending() && agent->RemainingDistance() < kArriveDistance) StopHere();
  if (anim) anim->SetFloat("Blend", glm::dot(agent->Velocity(), agent->Velocity()));
}

void RandomMove::GoToNextPoint() {
  if (!central) return;
  agent->stopped = false;
  // The points fill a square, not a circle: with a radius of 3, a corner lies about 4.2 away.
  const float x = Dice::Of(*this).Float(-radius, radius);
  const float z = Dice::Of(*this).Float(-radius, radius);
  const Vec3 target = central->Position() + Vec3(x, 0, z);
  // Keeping its own height stops the object from tilting.
  if (turning_ == Turning::kAtOnce) Owner().LookAt({target.x, Owner().Position().y, target.z});
  agent->SetDestination(target);
}

void RandomMove::StopHere() {
  agent->stopped = true;
  time += DeltaTime();
  if (time <= waitTime) return;
  GoToNextPoint();
  time = 0;
}

}  // namespace tide::brimwell
