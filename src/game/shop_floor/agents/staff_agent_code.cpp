/*
 * Plans and runs the errands of a staff member, who clears dirty tables, fetches goods or lots and
 * delivers them. SetAction chooses between PlanFetch and PlanDelivery by what is carried, and
 * SetStatus starts the walk to the chosen workplace. OnFrame then leads from SUB_GOTO through
 * SUB_WAIT to SUB_FINISH and back to SetAction. During a job `sub` holds the status plus the step,
 * so the two must change together, while CurrentJob and Workplace turn the status into what to
 * carry and where.
 */
#include "game/shop_floor/agents/staff_agent_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/facilities/all_facilities.h"

namespace tide {
namespace {

constexpr int kNoSlot = GameCode::kNoSlot;
constexpr float kSleepSeconds = 3;
constexpr float kPauseSeconds = 1;

}  // namespace

struct StaffAgentCode::Job {
  int status;
  bool fetches;  // or delivers
  Item item;
};

const StaffAgentCode::Job& StaffAgentCode::CurrentJob() const {
  static constexpr Job kJobs[] = {
      {STATUS_PRODUCT, true, Item::kStock},      {STATUS_COUNTER, false, Item::kStock},
      {STATUS_TABLE, true, Item::kDust},         {STATUS_DUST_BOX, false, Item::kDust},
      {STATUS_PACKAGE_PUT, false, Item::kStock}, {STATUS_PACKAGE_GET, true, Item::kLot},
      {STATUS_DRIVE_THRU, false, Item::kLot},
  };
  const Job* job = std::ranges::find(kJobs, status, &Job::status);
  // Sleeping and other statuses without an errand end up here, so callers must be sure that a job
  // is under way.
  if (job == std::end(kJobs)) throw std::logic_error("the status is not a job");
  return *job;
}

FacilityCode& StaffAgentCode::Workplace() const {
  switch (status) {
    case STATUS_PRODUCT:
      return *gameCode->objectProduct.at(target_index);
    case STATUS_COUNTER:
      return *gameCode->objectCounter;
    case STATUS_TABLE:
      return *gameCode->objectTable.at(target_index);
    case STATUS_DUST_BOX:
      return *gameCode->objectDustBox;
    case STATUS_DRIVE_THRU:
      return *gameCode->objectDriveThru;
    default:
      // Serves both package statuses, for putting goods in and for getting lots out.
      return *gameCode->objectPackage;
  }
}

void StaffAgentCode::Setup() {
  Object& inner = Owner().Child("StaffInner");
  BuildPile(Item::kStock, STOCK_MAX, &inner);
  BuildPile(Item::kDust, DUST_MAX, &inner);
  BuildPile(Item::kLot, LOT_MAX, &inner);
  Appear(MapMarker("StaffAgentTarget/Target_Start").Position());
  SetAction(STATUS_NULL, STATUS_NULL);
}

bool StaffAgentCode::CanTake(Item item) const {
  if (CarriesOtherThan(item)) return false;
  // Dust has a fixed limit, while the limit for goods and lots follows the staff capacity upgrade.
  if (item == Item::kDust) return dust.count < DUST_MAX;
  const int row = gameCode->StaffRow(GameCode::STAFF_CAPACITY);
  return Pile(item).count < dataCode->GetDataUpgrade_CapacityParam(row);
}

void StaffAgentCode::SetAction(int /*_status*/, int _next_status) {
  // These two are taken as ordered; another value of _next_status leaves the choice to what is
  // carried.
  if (_next_status == STATUS_DUST_BOX || _next_status == STATUS_SLEEP) {
    SetStatus(_next_status, kNoSlot);
  } else if (Carrying()) {
    PlanDelivery();
  } else {
    PlanFetch();
  }
}

void StaffAgentCode::PlanDelivery() {
  const bool counter = gameCode->objectCounter->IsOpen();
  const bool package = gameCode->objectPackage->IsOpen();
  int job = STATUS_SLEEP;
  if (dust.count > 0) {
    job = STATUS_DUST_BOX;
  } else if (stock.count > 0) {
    if (counter) job = STATUS_COUNTER;
    // With the counter and the package both open, an even toss decides, and it is drawn in that
    // case alone. With neither open the job stays STATUS_SLEEP, and the goods are kept until the
    // next plan after the nap.
    if (package && (!counter || Rng().Chance(0.5f))) job = STATUS_PACKAGE_PUT;
  } else if (gameCode->objectDriveThru->IsOpen()) {
    job = STATUS_DRIVE_THRU;
  }
  SetStatus(job, kNoSlot);
}

void StaffAgentCode::PlanFetch() {
  const int table = CheckTargetDirtyTableIndex();
  if (table != kNoSlot) return SetStatus(STATUS_TABLE, table);
  const bool machines = !OpenProducts().empty();
  const bool lots = gameCode->objectPackage->IsOpen() && gameCode->objectPackage->lot.count > 0;
  // Lots are certain when no machine is open, and an even toss against the machines otherwise.
  // Dirty tables have already been given precedence above.
  if (lots && (!machines || Rng().Chance(0.5f))) return SetStatus(STATUS_PACKAGE_GET, kNoSlot);
  if (!machines) return SetStatus(STATUS_SLEEP, kNoSlot);
  // A machine drawn afresh, after the toss.
  SetStatus(STATUS_PRODUCT, CheckTargetOpenProductRandomIndex());
}

int StaffAgentCode::CheckTargetDirtyTableIndex() const {
  for (const Ref<TableCode>& table : gameCode->objectTable) {
    if (table && table->status == TableCode::STATUS_DIRTY) return table->table_index;
  }
  return kNoSlot;
}

void StaffAgentCode::SetStatus(int _status, int _target_index) {
  status = _status;
  // Must be stored before the call of Workplace below, which uses it to find the machine or table.
  target_index = _target_index;
  if (status == STATUS_SLEEP || status == STATUS_DESTROY) {
    sub = status == STATUS_SLEEP ? SUB_SLEEP_WAIT : SUB_NULL;
    timer = kSleepSeconds;
    return Halt();
  }
  sub = status + SUB_GOTO;
  const Object& marker = Workplace().Owner().Child(
      CurrentJob().fetches ? "StaffAgentTarget/Target_Get" : "StaffAgentTarget/Target_Put");
  const int row = gameCode->StaffRow(GameCode::STAFF_SPEED);
  // The speed is kept in thousandths, so 2500 gives 2.5.
  WalkTo(marker.Position(), FromThousandths(dataCode->GetDataUpgrade_SpeedParam(row)));
}

void StaffAgentCode::OnFrame() {
  UpdateSleepingEffect();
  // The nap and the pause after a job end alike: the next errand is planned afresh from what is
  // carried by then.
  if (sub == SUB_SLEEP_WAIT || sub == status + SUB_FINISH) {
    if (CountDown(timer, DeltaTime())) SetAction(STATUS_NULL, STATUS_NULL);
  } else if (sub == status + SUB_GOTO) {
    Walk();
  } else if (sub == status + SUB_WAIT && WorkDone()) {
    sub = status + SUB_FINISH;
    timer = kPauseSeconds;
  }
  // Comes last because the steps above may change the status and `sub`; on the frame of arrival
  // the staff member already stops running.
  SetGait(status != STATUS_SLEEP && sub == status + SUB_GOTO);
}

// A source that runs dry on the way means a nap, and a target that fills up means the bin.
void StaffAgentCode::Walk() {
  if (Arrive()) {
    sub = status + SUB_WAIT;
    return;
  }
  // The entry lies in a static table, so `job` still means the old errand after SetAction has
  // changed the status, and at most one of the two tests below can apply.
  const Job& job = CurrentJob();
  const int there = Workplace().Pile(job.item).count;
  if (job.fetches && there == 0) SetAction(status, STATUS_SLEEP);
  if (!job.fetches && there >= StaffedFacility::SUPPLY_MAX) SetAction(status, STATUS_DUST_BOX);
}

bool StaffAgentCode::WorkDone() const {
  const Job& job = CurrentJob();
  if (!job.fetches) return !Carrying();
  // With a capacity of 4, fetching ends at four items, or sooner when the source is down to zero.
  // A source found empty on arrival ends the job at once.
  return !CanTake(job.item) || Workplace().Pile(job.item).count == 0;
}

}  // namespace tide
