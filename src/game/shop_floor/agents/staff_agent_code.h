#pragma once

#include "game/shop_floor/agents/hired_agent.h"

namespace tide {

class FacilityCode;

// A member of staff: plans a job, walks to the facility, waits while that hands items over or
// takes them, pauses, and plans again.
class StaffAgentCode : public HiredAgent {
 public:
  // The jobs.
  static constexpr int STATUS_PRODUCT = 2000;      // fetch goods
  static constexpr int STATUS_COUNTER = 3000;      // deliver goods
  static constexpr int STATUS_TABLE = 4000;        // fetch dirt
  static constexpr int STATUS_DUST_BOX = 5000;     // throw the load away
  static constexpr int STATUS_PACKAGE_PUT = 6000;  // deliver goods
  static constexpr int STATUS_PACKAGE_GET = 7000;  // fetch lots
  static constexpr int STATUS_DRIVE_THRU = 8000;   // deliver lots
  static constexpr int STATUS_DESTROY = 9000;

  // `sub` is the job plus one of these.
  static constexpr int SUB_NULL = 0;
  static constexpr int SUB_GOTO = 100;
  static constexpr int SUB_WAIT = 200;
  static constexpr int SUB_FINISH = 300;
  static constexpr int SUB_SLEEP_WAIT = 1100;

  static constexpr int STOCK_MAX = 8;
  static constexpr int DUST_MAX = 32;
  static constexpr int LOT_MAX = 8;

  int sub = SUB_NULL;

  void Setup();
  // Plans the next job. STATUS_SLEEP or STATUS_DUST_BOX as `_next_status` leaves no choice.
  void SetAction(int _status, int _next_status);
  void SetStatus(int _status, int _target_index);
  bool WaitingFor(int job) const { return status == job && sub == job + SUB_WAIT; }
  bool CanTake(Item item) const;

 private:
  struct Job;

  void OnFrame() override;
  void PlanDelivery();
  void PlanFetch();
  // The first dirty table, or -1.
  int CheckTargetDirtyTableIndex() const;
  const Job& CurrentJob() const;
  FacilityCode& Workplace() const;
  void Walk();
  bool WorkDone() const;
};

}  // namespace tide
