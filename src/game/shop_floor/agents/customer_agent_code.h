#pragma once

#include "game/shop_floor/agents/buyer_agent.h"

namespace tide {

class TableCode;

// A walk-in customer: queues at the counter for goods, eats them at a table and goes home.
class CustomerAgentCode : public BuyerAgent {
 public:
  static constexpr int STATUS_GOTO_ENTRANCE = 1000;
  static constexpr int STATUS_GOTO_COUNTER0 = 2000;
  static constexpr int STATUS_GOTO_COUNTER9 = 2009;
  static constexpr int STATUS_TABLE = 3000;
  static constexpr int STATUS_GOTO_HOME = 4000;
  static constexpr int STATUS_DESTROY = 5000;

  static constexpr int TARGET_TABLE_STAUTS_NULL = 0;
  static constexpr int TARGET_TABLE_STAUTS_GOTO = 1000;
  static constexpr int TARGET_TABLE_STAUTS_CHAIR = 2000;  // seated, waiting for the others
  static constexpr int TARGET_TABLE_STAUTS_EAT = 3000;
  static constexpr int TARGET_TABLE_STAUTS_STAND = 4000;

  static constexpr int CUSTOMER_TYPE_NORMAL = kTypeNormal;
  static constexpr int CUSTOMER_TYPE_VIP = kTypeVip;
  static constexpr int STOCK_MAX = 16;

  int target_table_status = TARGET_TABLE_STAUTS_NULL;
  int target_table_index = -1;
  int target_table_chair_index = -1;

  CustomerAgentCode() : BuyerAgent(Item::kStock, STATUS_GOTO_COUNTER0, ARRIVE_DISTANCE) {}

  void Setup(int _type);
  void SetStatus(int _status) override;
  bool SeatedAt(int table_index) const;

 private:
  void OnFrame() override;
  void JoinQueue();
  bool PlaceHeld(int place_status) const override;
  void LeaveQueue() override;
  // A partly taken table before an empty one; -1 when there is neither.
  int CheckTargetOpenTableIndex();
  int CheckTargetChairIndex(int _table_index) const;
  void Dine();
  TableCode& Table() const;

  float wait_timer = 0;
};

}  // namespace tide
