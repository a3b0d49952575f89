/*
 * Describes a car as a BuyerAgent with its own statuses, arrival distance and pile size.
 */
#pragma once

#include "game/shop_floor/agents/buyer_agent.h"

namespace tide {

// A car: queues at the drive-thru window for lots, and drives off with them.
class CarAgentCode : public BuyerAgent {
 public:
  // The ten queue statuses must stay consecutive, since Queueing and the marker names count from
  // this one.
  static constexpr int STATUS_GOTO_DRIVE_THRU0 = 1000;
  static constexpr int STATUS_GOTO_DRIVE_THRU9 = 1009;
  static constexpr int STATUS_GOTO_HOME = 2000;
  static constexpr int STATUS_DESTROY = 3000;

  static constexpr int CAR_TYPE_NORMAL = kTypeNormal;
  static constexpr int CAR_TYPE_VIP = kTypeVip;
  // Hides AgentCode's 0.2, which is still the default argument of Arrive, so a car has to pass
  // this one explicitly.
  static constexpr float ARRIVE_DISTANCE = 1;
  // Leaves room for the largest VIP order, which is 7.
  static constexpr int LOT_MAX = 8;

  CarAgentCode() : BuyerAgent(Item::kLot, STATUS_GOTO_DRIVE_THRU0, ARRIVE_DISTANCE) {}

  void Setup(int _type);
  void SetStatus(int _status) override;

 private:
  void OnFrame() override;
  bool PlaceHeld(int place_status) const override;
  void LeaveQueue() override { SetStatus(STATUS_GOTO_HOME); }
};

}  // namespace tide
