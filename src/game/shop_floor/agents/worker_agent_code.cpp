/*
 * Runs a worker through its states: it appears, rests, chases fish until full, then walks to a
 * machine and waits there until its load is gone. SetStatus does the entry work of a state, and
 * OnFrame decides when to leave it. target_index holds a fish slot while chasing and a machine
 * index while delivering, so it has to be read together with status.
 */
#include "game/shop_floor/agents/worker_agent_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/facilities/product_code.h"

namespace tide {

void WorkerAgentCode::Setup(int _index) {
  BuildPile(Item::kBush, BUSH_MAX, &Owner().Child(kWorkerInner));
  index = _index;
  Appear(MapMarker("WorkerAgentTarget/Target_Start").Position());
  SetStatus(STATUS_ADD);
  SetGait(false);
}

void WorkerAgentCode::SetStatus(int _status) {
  status = _status;
  Halt();
  if (status == STATUS_ADD) {
    timer = ADD_WORKER_SPEED;
    prefabLevelupCylinderYellow2ForWorkerAdd->Play();
  } else if (status == STATUS_CATCH) {
    WalkTo(gameCode->objectMobAgent.at(target_index)->Owner().Position(),
           dataCode->WORKER_BASE_SPEED);
  } else if (status == STATUS_PRODUCT_GOTO) {
    HeadForMachine();
  }
}

void WorkerAgentCode::HeadForMachine() {
  const int machine = CheckTargetOpenProductRandomIndex();
  // With no machine to go to, the worker falls back to sleep. Still full, it asks again from there
  // on a later frame, so delivery resumes once one is found.
  if (machine == GameCode::kNoSlot) return SetStatus(STATUS_SLEEP);
  target_index = machine;
  Object& product = gameCode->objectProduct[machine]->Owner();
  WalkTo(product.Child("WorkerAgentTarget/Target_Put").Position(), dataCode->WORKER_BASE_SPEED);
}

void WorkerAgentCode::OnFrame() {
  UpdateSleepingEffect();
  switch (status) {
    case STATUS_ADD:
      if (CountDown(timer, DeltaTime())) SetStatus(STATUS_SLEEP);
      break;
    case STATUS_SLEEP:
      if (bush.late >= bush.count) ChooseTask();
      break;
    case STATUS_CATCH:
      Chase();
      break;
    case STATUS_PRODUCT_GOTO:
      if (Arrive()) SetStatus(STATUS_PRODUCT_PUT);
      break;
    case STATUS_PRODUCT_PUT:
      if (bush.count == 0) SetStatus(STATUS_SLEEP);
      break;
  }
  SetGait(status == STATUS_CATCH || status == STATUS_PRODUCT_GOTO);
}

void WorkerAgentCode::ChooseTask() {
  if (Full()) return SetStatus(STATUS_PRODUCT_GOTO);
  const int slot = Rng().Int(0, DataCode::MOB_AGENT_MAX);
  const Ref<MobAgentCode>& fish = gameCode->objectMobAgent[slot];
  // An empty slot or a fish that is not swimming costs just this frame: status stays STATUS_SLEEP,
  // and another slot is drawn on the next.
  if (!fish || !fish->Swimming()) return;
  target_index = slot;
  SetStatus(STATUS_CATCH);
}

void WorkerAgentCode::Chase() {
  const Ref<MobAgentCode>& fish = gameCode->objectMobAgent[target_index];
  // Reaching the fish and losing it end the chase in the same way. ChooseTask then picks again:
  // with two of three carried it looks for a fish, with three it heads for a machine.
  if (!fish || Arrive()) return SetStatus(STATUS_SLEEP);
  Retarget(fish->Owner().Position());
}

}  // namespace tide
