#pragma once

#include <array>

#include "game/shop_floor/agents/agent_code.h"

namespace tide {

// A catchable fish: swims after a drifting point of the fishing ground, rests, and swims on.
class MobAgentCode : public AgentCode {
 public:
  static constexpr int STATUS_GOTO = 1000;
  static constexpr int STATUS_WAIT = 2000;
  static constexpr int STATUS_CATCHED = 3000;  // hidden, and soon to be removed
  static constexpr int STATUS_DESTROY = 4000;
  static constexpr float ARRIVE_DISTANCE = 0.5f;
  // Kept with the states; no rule reads it.
  static constexpr float ADD_MOB_SPEED = 0.5f;

  std::array<Object*, 9> objectMob{};  // by have type
  Object* objectMobTrigger = nullptr;
  int index = 0;
  int type = 0;

  void Setup(int _index);
  void SetStatus(int _status);
  bool Swimming() const { return status == STATUS_GOTO || status == STATUS_WAIT; }
  // A catcher that has no room leaves the fish alone.
  void HitAreaForMyself(bool _flag);
  void HitAreaForWorker(bool _flag, int _index);

 private:
  void OnFrame() override;
  void PickTarget();
  void DriftTarget();
  // A point of the fishing ground, in the space of its marker group.
  Vec3 GetRandomVec();

  Object* objectTargetRandom = nullptr;
  Vec3 limit_low{0};
  Vec3 limit_high{0};
  int sift_type = 0;
  float sift_speed = 0;
  float wait_timer = 0;
};

// Sits on a fish's trigger volume, and tells it who has touched it.
class MobAgentTriggerCode : public Component {
 public:
  explicit MobAgentTriggerCode(MobAgentCode& fish) : mobAgentCode(fish) {}

  void OnTriggerEnter(Collider& other) override;

 private:
  MobAgentCode& mobAgentCode;
};

}  // namespace tide
