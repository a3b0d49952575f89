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
  static constexpr int SUB_SLEEP_NULL = STATUS_SLEEP + SUB_NULL;
  static constexpr int SUB_SLEEP_WAIT = 1100;
  // The code adds the offsets above to the job; these name the results.
  static constexpr int SUB_PRODUCT_NULL = 2000, SUB_PRODUCT_GOTO = 2100, SUB_PRODUCT_WAIT = 2200,
                       SUB_PRODUCT_FINISH = 2300;
  static constexpr int SUB_COUNTER_NULL = 3000, SUB_COUNTER_GOTO = 3100, SUB_COUNTER_WAIT = 3200,
                       SUB_COUNTER_FINISH = 3300;
  static constexpr int SUB_TABLE_NULL = 4000, SUB_TABLE_GOTO = 4100, SUB_TABLE_WAIT = 4200,
                       SUB_TABLE_FINISH = 4300;
  static constexpr int SUB_DUST_BOX_NULL = 5000, SUB_DUST_BOX_GOTO = 5100, SUB_DUST_BOX_WAIT = 5200,
                       SUB_DUST_BOX_FINISH = 5300;
  static constexpr int SUB_PACKAGE_PUT_NULL = 6000, SUB_PACKAGE_PUT_GOTO = 6100,
                       SUB_PACKAGE_PUT_WAIT = 6200, SUB_PACKAGE_PUT_FINISH = 6300;
  static constexpr int SUB_PACKAGE_GET_NULL = 7000, SUB_PACKAGE_GET_GOTO = 7100,
                       SUB_PACKAGE_GET_WAIT = 7200, SUB_PACKAGE_GET_FINISH = 7300;
  static constexpr int SUB_DRIVE_THRU_NULL = 8000, SUB_DRIVE_THRU_GOTO = 8100,
                       SUB_DRIVE_THRU_WAIT = 8200, SUB_DRIVE_THRU_FINISH = 8300;
  // Kept with the states; the staff walk at the speed of their upgrade row.
  static constexpr float ADD_STAFF_SPEED = 2.0f;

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
