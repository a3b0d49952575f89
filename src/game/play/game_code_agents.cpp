/*
 * Brings visitors and staff onto the shop floor and takes them off again, with UpdateAgents
 * running a create step and then a destroy step for each kind. The create steps are held back by
 * timers, limits or closed facilities and fill the agent slots; the destroy steps empty the slots
 * of agents whose status has reached STATUS_DESTROY. VIP buyers and deliveries also rest between
 * visits: their destroy step sets a timer in mainCode, and the create step waits until it is back
 * at 0. The Check methods only read the same slots.
 */
#include "game/play/game_code.h"
#include "game/play/slots.h"
#include "game/shop_floor/agents/car_agent_code.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/agents/worker_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"

namespace tide {
namespace {

constexpr float kFishPeriod = 0.5f;
constexpr float kSpawnPeriod = 2;
// The tables whose opening brings these visitors.
constexpr int kTableForVipCustomers = 2;
constexpr int kTableForVipCars = 3;

bool IsVip(const BuyerAgent& buyer) { return buyer.type == BuyerAgent::kTypeVip; }
bool WaitsAtFront(const BuyerAgent& buyer) { return buyer.WaitingAtFront(); }
int BuyerType(bool vip) { return vip ? BuyerAgent::kTypeVip : BuyerAgent::kTypeNormal; }

// The status is captured by value, so the returned test stays valid after this call has ended.
auto HasStatus(int status) {
  return [status](const AgentCode& agent) { return agent.status == status; };
}

// The next VIP comes a while after the last one has left.
auto RestAfterVip(float& cool_down, int seconds) {
  // The timer is held by reference and must outlive the returned callback; the callers here pass
  // fields of mainCode.
  return [&cool_down, seconds](const BuyerAgent& buyer) {
    if (IsVip(buyer)) cool_down = static_cast<float>(seconds);
  };
}

}  // namespace

// Uses the same periods that the create steps later pass to Due, so the first arrivals keep the
// usual rhythm. Deliveries have no step timer; mainCode's delivery_timer governs them.
void GameCode::StartSpawnTimers() {
  create_mob_agent_timer.Wait(kFishPeriod);
  for (StepTimer* timer : {&create_customer_agent_timer, &create_worker_agent_timer,
                           &create_staff_agent_timer, &create_car_agent_timer}) {
    timer->Wait(kSpawnPeriod);
  }
}

// Because each create step comes before its destroy step, a slot emptied or a VIP rest started
// here is first seen by the create step of the next call.
void GameCode::UpdateAgents() {
  CreateMobAgent();
  DestroyMobAgent();
  CreateCustomerAgent();
  DestroyCustomerAgent();
  CreateWorkerAgent();
  DestroyWorkerAgent();
  CreateStaffAgent();
  DestroyStaffAgent();
  CreateCarAgent();
  DestroyCarAgent();
  CreateDeliveryAgent();
  DestroyDeliveryAgent();
}

void GameCode::CreateMobAgent() {
  // Due is asked first, so the timer gets its DeltaTime even while the site is closed.
  if (!create_mob_agent_timer.Due(DeltaTime(), kFishPeriod) || !objectSite->IsOpen()) return;
  if (CheckMobAgentNum() >= DataCode::MOB_AGENT_MAX) return;
  SpawnInto(objectMobAgent, GetWorld(), prefabMobAgent,
            [](MobAgentCode& fish, int slot) { fish.Setup(slot); });
}

void GameCode::DestroyMobAgent() { RemoveDone(objectMobAgent, MobAgentCode::STATUS_DESTROY); }

void GameCode::CreateCustomerAgent() {
  if (!create_customer_agent_timer.Due(DeltaTime(), kSpawnPeriod)) return;
  // Only queueing customers count against the limit, so those who have left the queue do not keep
  // new ones out.
  if (!objectCounter->IsOpen() || CheckOnCounterInCustomerAgent() >= BuyerAgent::kQueuePlaces)
    return;
  // If one of these conditions fails, the customer still comes, but as a normal one. The timer is
  // compared with exactly 0, so its countdown has to stop there and not run past it.
  const bool vip = !CameraBusy() && !CheckVIPInCustomerAgent() &&
                   mainCode->vip_customer_timer == 0 && TableOpen(kTableForVipCustomers);
  SpawnInto(objectCustomerAgent, GetWorld(), prefabCustomerAgent,
            [vip](CustomerAgentCode& customer, int) { customer.Setup(BuyerType(vip)); });
}

void GameCode::DestroyCustomerAgent() {
  RemoveDone(objectCustomerAgent, CustomerAgentCode::STATUS_DESTROY,
             RestAfterVip(mainCode->vip_customer_timer, dataCode->VIP_CUSTOMER_TIME));
}

int GameCode::HiredWorkers() const {
  return dataCode->GetDataSite_LevelWorkerNums(map_index, objectSite->TableLevel());
}

void GameCode::CreateWorkerAgent() {
  if (!create_worker_agent_timer.Due(DeltaTime(), kSpawnPeriod)) return;
  // With 3 hired workers and 2 from drops, wanted is 5, and a call that counts 5 makes no more. A
  // smaller number only stops new arrivals; it sends nobody home.
  const int wanted = SaturatingSum(HiredWorkers(), mainCode->data_drop_worker_add[map_index]);
  if (CheckWorkerAgentNum() >= wanted) return;
  SpawnInto(objectWorkerAgent, GetWorld(), prefabWorkerAgent,
            [](WorkerAgentCode& worker, int slot) { worker.Setup(slot); });
}

void GameCode::DestroyWorkerAgent() {
  RemoveDone(objectWorkerAgent, WorkerAgentCode::STATUS_DESTROY);
}

int GameCode::HiredStaff() const { return dataCode->GetDataUpgrade_SubParam0(StaffRow(STAFF_ADD)); }

void GameCode::CreateStaffAgent() {
  if (!create_staff_agent_timer.Due(DeltaTime(), kSpawnPeriod)) return;
  const int wanted = SaturatingSum(HiredStaff(), mainCode->data_drop_staff_add[map_index]);
  if (CheckStaffAgentNum() >= wanted) return;
  SpawnInto(objectStaffAgent, GetWorld(), prefabStaffAgent,
            [](StaffAgentCode& staff, int) { staff.Setup(); });
}

void GameCode::DestroyStaffAgent() { RemoveDone(objectStaffAgent, StaffAgentCode::STATUS_DESTROY); }

void GameCode::CreateCarAgent() {
  if (!create_car_agent_timer.Due(DeltaTime(), kSpawnPeriod) || !objectDriveThru->IsOpen()) return;
  // This looks only at cars and at the car timer, so a VIP car and a VIP customer can be in the
  // shop together.
  const bool vip = !CameraBusy() && !CheckVIPInCarAgent() && mainCode->vip_car_timer == 0 &&
                   TableOpen(kTableForVipCars);
  SpawnInto(objectCarAgent, GetWorld(), prefabCarAgent,
            [vip](CarAgentCode& car, int) { car.Setup(BuyerType(vip)); });
}

void GameCode::DestroyCarAgent() {
  RemoveDone(objectCarAgent, CarAgentCode::STATUS_DESTROY,
             RestAfterVip(mainCode->vip_car_timer, dataCode->VIP_CAR_TIME));
}

void GameCode::CreateDeliveryAgent() {
  // One reference holds the delivery, so a second cannot come while it is filled.
  if (objectDeliveryAgent || mainCode->delivery_timer != 0) return;
  if (!TableOpen(kTableForDeliveries) || CameraBusy()) return;
  objectDeliveryAgent = GetWorld().Instantiate(prefabDeliveryAgent).Get<DeliveryAgentCode>();
  objectDeliveryAgent->Setup();
}

void GameCode::DestroyDeliveryAgent() {
  if (!objectDeliveryAgent || objectDeliveryAgent->status != DeliveryAgentCode::STATUS_DESTROY) {
    return;
  }
  // The rest starts when the delivery leaves, not when it came, so the time it spent in the shop
  // does not shorten the wait.
  Vacate(objectDeliveryAgent);
  mainCode->delivery_timer = static_cast<float>(dataCode->DELIVERY_TIME);
}

int GameCode::CheckMobAgentNum() const { return CountIn(objectMobAgent); }
int GameCode::CheckWorkerAgentNum() const { return CountIn(objectWorkerAgent); }
int GameCode::CheckStaffAgentNum() const { return CountIn(objectStaffAgent); }

int GameCode::CheckOnCounterInCustomerAgent() const {
  return CountIn(objectCustomerAgent, [](const BuyerAgent& buyer) { return buyer.Queueing(); });
}

bool GameCode::CheckVIPInCustomerAgent() const { return CountIn(objectCustomerAgent, IsVip) > 0; }
bool GameCode::CheckVIPInCarAgent() const { return CountIn(objectCarAgent, IsVip) > 0; }

// FirstIn gives a slot number, and 0 is a real slot, so the result must be compared with kNoSlot
// and not used as a truth value.
bool GameCode::CheckStatusInCustomerAgent(int _status) const {
  return FirstIn(objectCustomerAgent, HasStatus(_status)) != kNoSlot;
}

bool GameCode::CheckStatusInCarAgent(int _status) const {
  return FirstIn(objectCarAgent, HasStatus(_status)) != kNoSlot;
}

// Gives the slot of the first match, or kNoSlot when nobody waits at the front; callers must test
// for that before using it as an index.
int GameCode::CheckFirstWaitCustomerAgent() const {
  return FirstIn(objectCustomerAgent, WaitsAtFront);
}

int GameCode::CheckFirstWaitCarAgent() const { return FirstIn(objectCarAgent, WaitsAtFront); }

bool GameCode::CheckStatusAndTableAndChairInCustomerAgent(int _status, int _table_index,
                                                          int _table_chair_index) const {
  return FirstIn(objectCustomerAgent, [=](const CustomerAgentCode& customer) {
           return customer.status == _status && customer.target_table_index == _table_index &&
                  customer.target_table_chair_index == _table_chair_index;
         }) != kNoSlot;
}

// Counts the matches instead of answering yes or no, since customers on different chairs can share
// a table.
int GameCode::CheckStatusAndTableInCustomerAgent(int _status, int _table_index) const {
  return CountIn(objectCustomerAgent, [=](const CustomerAgentCode& customer) {
    return customer.status == _status && customer.target_table_index == _table_index;
  });
}

}  // namespace tide
