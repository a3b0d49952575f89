#pragma once

#include "game/shop_floor/agents/agent_code.h"
#include "game/shop_floor/area.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {

// A delivery client: waits at a spot for a while, and pays for one whole order of goods, which
// the shopkeeper hands over while the delivery window is open.
class DeliveryAgentCode : public AgentCode {
 public:
  static constexpr int STATUS_GOTO_ENTRANCE = 1000;
  static constexpr int STATUS_GOTO_SPOT = 2000;
  static constexpr int STATUS_ON = 3000;  // waiting at the spot
  static constexpr int STATUS_UI = 4000;  // its window is open
  static constexpr int STATUS_GOTO_HOME = 5000;
  static constexpr int STATUS_DESTROY = 6000;

  // Has the bubble "please" with "tmp", "timer" and "icon".
  Object* objectInfo = nullptr;
  int stock_max = 0;
  int money = 0;  // for each item
  float show_timer = 0;

  void Setup();
  void SetStatus(int _status);
  void HitAreaForMyself(bool _flag) { in_area = _flag; }
  void OpenDelivery();
  // Goods that were handed over stay with the client.
  void CloseDelivery();
  // Takes the money for a complete order.
  void GetDelivery();

  bool Complete() const { return stock.count == stock_max; }
  int GetMoney() const;
  // Such as "3/7" and "1m05s".
  std::string ProgressText() const;
  std::string GetShowTimer() const;

 private:
  void OnFrame() override;
  void StartWaiting();
  void Wait();
  void TakeGoods();
  void GoHome();

  StepTimer stock_timer;
  bool in_area = false;
};

using DeliveryAgentTriggerCode =
    TriggerCode<DeliveryAgentCode, &DeliveryAgentCode::HitAreaForMyself, kMyselfInner>;

}  // namespace tide
