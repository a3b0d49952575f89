#pragma once

#include "game/shop_floor/agents/hired_agent.h"

namespace tide {

// A worker of the fishing ground: chases fish until it has three, and carries them to a machine.
class WorkerAgentCode : public HiredAgent {
 public:
  static constexpr int STATUS_ADD = 500;  // appearing
  static constexpr int STATUS_CATCH = 2000;
  static constexpr int STATUS_PRODUCT_GOTO = 3000;
  static constexpr int STATUS_PRODUCT_PUT = 4000;
  static constexpr int STATUS_DESTROY = 5000;
  static constexpr float ADD_WORKER_SPEED = 2;  // the seconds that appearing takes
  static constexpr int BUSH_MAX = 3;

  ParticleSystem* prefabLevelupCylinderYellow2ForWorkerAdd = nullptr;
  int index = 0;

  void Setup(int _index);
  void SetStatus(int _status);
  bool Full() const { return bush.count >= BUSH_MAX; }
  bool UnloadingAt(int product_index) const {
    return status == STATUS_PRODUCT_PUT && target_index == product_index && bush.count > 0;
  }

 private:
  void OnFrame() override;
  void ChooseTask();
  void Chase();
  void HeadForMachine();
};

}  // namespace tide
