#pragma once

#include <vector>

#include "game/shop_floor/item_holder.h"

namespace tide {

class NavAgent;

// Someone who walks the stage alone. The play controller creates it into a slot, calls its Setup,
// and removes it once its status says that it is done.
class AgentCode : public ItemHolder {
 public:
  static constexpr int STATUS_NULL = 0;
  static constexpr float ARRIVE_DISTANCE = 0.2f;

  NavAgent* agent = nullptr;
  int status = STATUS_NULL;
  Vec3 target{0};

  // Turns the agent smoothly towards `_transform`, or stops doing so.
  void SetAgentLook(bool _flag, Object* _transform = nullptr);

 protected:
  // Puts the agent down at the start of its life.
  void Appear(const Vec3& position);
  void WalkTo(const Vec3& destination, float speed);
  void Retarget(const Vec3& destination);
  void Halt();
  // Halts on getting within `distance` of the target.
  bool Arrive(float distance = ARRIVE_DISTANCE);
  void SetGait(bool running) { SetAcMotion(Gait(running)); }

  // A machine drawn from those that are open, or -1.
  int CheckTargetOpenProductRandomIndex();
  // The indexes of the open machines; asking draws nothing.
  std::vector<int> OpenProducts() const;
  // The camera follows the agent for a while, if `shown_flag` says that it never has.
  void IntroduceOnce(int& shown_flag);
};

}  // namespace tide
