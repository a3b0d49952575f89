/*
 * Lets a fish swim to a random point, rest and swim on until it is caught. SetStatus begins a
 * state and OnFrame ends it, by arrival or by wait_timer, which serves both the rest and the delay
 * before removal. Target points are drawn and clamped between limit_low and limit_high in the
 * local space of the ground marker, and the navigation agent gets their world positions.
 */
#include "game/shop_floor/agents/mob_agent_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/agents/worker_agent_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {
namespace {

constexpr float kMostSlowdown = 1;
constexpr float kFastestDrift = 2;
constexpr float kShortestRest = 1;
constexpr float kLongestRest = 3;
constexpr float kSecondsUntilRemoval = 3;
// Steps of length one, so sift_speed is the distance that the target drifts in a second.
const Vec3 kDriftDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

}  // namespace

void MobAgentCode::Setup(int _index) {
  index = _index;
  type = HaveType();
  for (Object* look : objectMob) look->SetActive(look == objectMob.at(type));

  Object& ground = MapMarker("MobAgentTarget/Center");
  const auto limit = [&ground](const char* name) { return ground.Child(name).LocalPosition(); };
  // The limits must be read before GetRandomVec is called below, since it draws between them.
  limit_low = {limit("Limit_x0").x, 0, limit("Limit_z0").z};
  limit_high = {limit("Limit_x1").x, 0, limit("Limit_z1").z};
  // The index picks the marker, so fish with different indexes drift their targets independently.
  objectTargetRandom = &ground.Child("Target_Random" + std::to_string(index));

  Object& objectTargetStart = ground.Child("Target_Start");
  objectTargetStart.SetLocalPosition(GetRandomVec());
  Appear(objectTargetStart.Position());
  SetStatus(STATUS_GOTO);
}

void MobAgentCode::SetStatus(int _status) {
  status = _status;
  if (status == STATUS_GOTO) return PickTarget();
  Halt();
  if (status == STATUS_WAIT) wait_timer = Rng().Float(kShortestRest, kLongestRest);
  if (status == STATUS_CATCHED) {
    // The fish vanishes at once, but reaches STATUS_DESTROY only when the three seconds are over.
    objectMobTrigger->SetActive(false);
    objectMob[type]->SetActive(false);
    wait_timer = kSecondsUntilRemoval;
  }
}

void MobAgentCode::OnFrame() {
  if (status == STATUS_GOTO) {
    if (Arrive(ARRIVE_DISTANCE)) return SetStatus(STATUS_WAIT);
    DriftTarget();
  } else if (CountDown(wait_timer, DeltaTime())) {
    SetStatus(status == STATUS_WAIT ? STATUS_GOTO : STATUS_DESTROY);
  }
}

void MobAgentCode::PickTarget() {
  const float speed = dataCode->MOB_BASE_SPEED - Rng().Float(0, kMostSlowdown);
  objectTargetRandom->SetLocalPosition(GetRandomVec());
  WalkTo(objectTargetRandom->Position(), speed);
  sift_type = Rng().Int(0, std::ssize(kDriftDirections));
  sift_speed = Rng().Float(0, kFastestDrift);
}

void MobAgentCode::DriftTarget() {
  const Vec3 drift = kDriftDirections[sift_type] * (sift_speed * DeltaTime());
  // At a sift_speed of 1.5 and a frame of 0.02 seconds the point moves by 0.03 along one axis. At
  // the edge of the ground the clamp holds it there.
  objectTargetRandom->SetLocalPosition(
      glm::clamp(objectTargetRandom->LocalPosition() + drift, limit_low, limit_high));
  Retarget(objectTargetRandom->Position());
}

Vec3 MobAgentCode::GetRandomVec() {
  const float x = Rng().Float(limit_low.x, limit_high.x);
  return {x, 0, Rng().Float(limit_low.z, limit_high.z)};
}

void MobAgentCode::HitAreaForMyself(bool _flag) {
  if (!_flag || !Swimming() || !Myself().CanTake(Item::kBush)) return;
  // Comes before the delivery and makes Swimming false, so another touch cannot catch the same
  // fish twice.
  SetStatus(STATUS_CATCHED);
  Deliver(Item::kBush, *objectMob[type], Myself());
}

void MobAgentCode::HitAreaForWorker(bool _flag, int _index) {
  WorkerAgentCode& worker = *gameCode->objectWorkerAgent.at(_index);
  if (!_flag || !Swimming() || worker.Full()) return;
  SetStatus(STATUS_CATCHED);
  Deliver(Item::kBush, *objectMob[type], worker);
  // One catch ends the worker's task, even if there is room for more.
  worker.SetStatus(WorkerAgentCode::STATUS_SLEEP);
}

void MobAgentTriggerCode::OnTriggerEnter(Collider& other) {
  const Object& catcher = other.Owner();
  if (catcher.Name() == kCartCollider) {
    mobAgentCode.HitAreaForMyself(true);
  } else if (catcher.Name() == kWorkerInner) {
    // The worker's collider sits on a child object, so the agent is found on its parent.
    mobAgentCode.HitAreaForWorker(true, catcher.Parent()->Get<WorkerAgentCode>().index);
  }
}

}  // namespace tide
