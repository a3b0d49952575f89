/*
 * Leads a customer from the entrance through the counter queue to a chair, a meal and home.
 * SetStatus starts the walk that belongs to a status, and OnFrame polls for its end; the queue
 * steps come from BuyerAgent, which calls LeaveQueue once the order is filled. During STATUS_TABLE
 * a second state, target_table_status, divides the visit to the table into the steps of Dine. The
 * status also reserves the seat, together with the table and chair indexes, because the search for
 * a free chair asks gameCode about these three values.
 */
#include "game/shop_floor/agents/customer_agent_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/facilities/counter_code.h"
#include "game/shop_floor/facilities/table_code.h"

namespace tide {
namespace {

constexpr float kStandUpSeconds = 0.5f;

}  // namespace

void CustomerAgentCode::Setup(int _type) {
  BuildPile(Item::kStock, STOCK_MAX, &Owner().Child("CustomerInner"));
  Choose(_type, mainCode->data_stock_first_sell[Stage()] != CounterCode::kTutorialCustomers);
  // Needs the model that Choose has just drawn.
  objectHuman = objectModels[model];
  Appear(MapMarker("CustomerAgentTarget/Target_Start").Position());
  SetStatus(STATUS_GOTO_ENTRANCE);
  SetGait(true);
  if (type == CUSTOMER_TYPE_VIP) IntroduceOnce(mainCode->data_focus_vip_customer[Stage()]);
}

void CustomerAgentCode::SetStatus(int _status) {
  status = _status;
  const auto walk_to = [this](Object& owner, const std::string& marker) {
    WalkTo(owner.Child("CustomerAgentTarget/" + marker).Position(), dataCode->CUSTOMER_BASE_SPEED);
  };
  if (status == STATUS_GOTO_ENTRANCE) {
    walk_to(*gameCode->objectMap, "Target_Entrance");
  } else if (Queueing()) {
    walk_to(gameCode->objectCounter->Owner(),
            "Target_Counter" + std::to_string(status - STATUS_GOTO_COUNTER0));
  } else if (status == STATUS_TABLE) {
    // Reads both target indexes, so they must be set before the status changes to STATUS_TABLE.
    walk_to(Table().Owner(), "Target_Table_Chair" + std::to_string(target_table_chair_index));
  } else if (status == STATUS_GOTO_HOME) {
    walk_to(*gameCode->objectMap, "Target_Home");
  } else if (status == STATUS_DESTROY) {
    Halt();
  }
}

// Counts a customer who sits and waits for the meal, but not one who is still walking to the chair
// or is already eating.
bool CustomerAgentCode::SeatedAt(int table_index) const {
  return status == STATUS_TABLE && target_table_index == table_index &&
         target_table_status == TARGET_TABLE_STAUTS_CHAIR;
}

void CustomerAgentCode::OnFrame() {
  if (status == STATUS_GOTO_ENTRANCE) {
    if (Arrive()) JoinQueue();
  } else if (Queueing()) {
    UpdateQueue();
  } else if (status == STATUS_TABLE) {
    Dine();
  } else if (status == STATUS_GOTO_HOME) {
    if (Arrive()) SetStatus(STATUS_DESTROY);
  }
}

void CustomerAgentCode::JoinQueue() {
  // The search starts at the back, so place 9 is preferred and WaitInLine moves the customer up
  // from there. With all ten places held the customer goes home without buying.
  const int place = FreePlace(STATUS_GOTO_COUNTER9);
  if (place == kNoPlace) return SetStatus(STATUS_GOTO_HOME);
  TakePlace(place);
}

bool CustomerAgentCode::PlaceHeld(int place_status) const {
  return gameCode->CheckStatusInCustomerAgent(place_status);
}

// Without a seat the customer keeps the front place, and so holds up the whole queue.
void CustomerAgentCode::LeaveQueue() {
  const int table = CheckTargetOpenTableIndex();
  if (table == GameCode::kNoSlot) return ShowBubble("noseat");
  const int chair = CheckTargetChairIndex(table);
  if (chair == GameCode::kNoSlot) return;
  target_table_index = table;
  target_table_chair_index = chair;
  target_table_status = TARGET_TABLE_STAUTS_GOTO;
  // Gives up the front place and takes the chair in one step, which is why the table and the chair
  // are stored first.
  SetStatus(STATUS_TABLE);
  SetGait(true);
  ShowBubble("");
}

int CustomerAgentCode::CheckTargetOpenTableIndex() {
  std::vector<int> empty;
  for (const Ref<TableCode>& table : gameCode->objectTable) {
    if (!table || table->status != TableCode::STATUS_OPEN) continue;
    // Guests on their way count too, since they already have STATUS_TABLE. With four chairs at
    // each table, guest counts of 0, 4 and 2 give the third table at once, while 0, 4 and 0 give a
    // random one of the two empty tables.
    const int guests =
        gameCode->CheckStatusAndTableInCustomerAgent(STATUS_TABLE, table->table_index);
    if (guests == 0) {
      empty.push_back(table->table_index);
    } else if (guests != table->chair_max) {
      return table->table_index;
    }
  }
  return empty.empty() ? GameCode::kNoSlot : empty[Rng().Int(0, static_cast<int>(empty.size()))];
}

int CustomerAgentCode::CheckTargetChairIndex(int _table_index) const {
  for (int chair = 0; chair < gameCode->objectTable[_table_index]->chair_max; ++chair) {
    if (!gameCode->CheckStatusAndTableAndChairInCustomerAgent(STATUS_TABLE, _table_index, chair)) {
      return chair;
    }
  }
  return GameCode::kNoSlot;
}

void CustomerAgentCode::Dine() {
  switch (target_table_status) {
    case TARGET_TABLE_STAUTS_GOTO:
      if (!Arrive()) return;
      target_table_status = TARGET_TABLE_STAUTS_CHAIR;
      SetAcMotion("STATE_SIT");
      SetAgentLook(true, Table().objectBody);
      return ShowBubble("faceDrool");
    case TARGET_TABLE_STAUTS_CHAIR:
      // The table's status decides when the meal begins, and its end further down, so the
      // customers seated at one table follow the same signal.
      if (Table().status != TableCode::STATUS_EAT) return;
      target_table_status = TARGET_TABLE_STAUTS_EAT;
      return SetAcMotion("STATE_SIT_EAT");
    case TARGET_TABLE_STAUTS_EAT:
      if (Table().status == TableCode::STATUS_EAT) return;
      target_table_status = TARGET_TABLE_STAUTS_STAND;
      wait_timer = kStandUpSeconds;
      return SetGait(false);
    case TARGET_TABLE_STAUTS_STAND:
      if (!CountDown(wait_timer, DeltaTime())) return;
      SetStatus(STATUS_GOTO_HOME);
      SetGait(true);
      return SetAgentLook(false);
  }
}

// Valid only after LeaveQueue has chosen a table; until then the index is -1.
TableCode& CustomerAgentCode::Table() const {
  return *gameCode->objectTable.at(target_table_index);
}

}  // namespace tide
