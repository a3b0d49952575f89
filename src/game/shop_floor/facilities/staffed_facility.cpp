/*
 * Fills the facility's pile from the player's cart and from the staff, and times the hired hand
 * who works it off. HiredHandDue has to be called every frame, since it advances both of the
 * hand's timers; ShowHandWorking starts the working pose that HiredHandDue later ends.
 */
#include "game/shop_floor/facilities/staffed_facility.h"

#include "engine/ui/picture.h"
#include "game/boot_data/amounts.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kSecondsUntilIdle = 1;

}  // namespace

void StaffedFacility::TakeSupplyFromCart() {
  if (!in_supply_area || Full() || Myself().Pile(item_).count <= 0 || !AcceptsCart()) return;
  // Asked last, so the timer advances only while a delivery could really be made.
  if (!in_supply_area.timer.Due(DeltaTime())) return;
  OnCartDelivery();
  HandOver(item_, Myself(), *this);
}

void StaffedFacility::TakeSupplyFromStaff() {
  if (Full()) return;
  StaffAgentCode* staff =
      NextStaff(in_supply_area, staff_job_,
                [this](const StaffAgentCode& member) { return member.Pile(item_).count > 0; });
  if (staff) HandOver(item_, *staff, *this);
}

bool StaffedFacility::HiredHandDue() {
  LoopAreaClip("anim_area_green_loop");
  if (CountDown(work_to_idle_timer, DeltaTime())) SetAcMotion("STATE_IDLE", true);
  // HasLanded comes first, so the work timer stands still while no item has landed on the pile.
  return Pile(item_).HasLanded() && auto_work_timer.Due(DeltaTime(), WorkSpeed());
}

void StaffedFacility::ShowHandWorking() {
  SetAcMotion("STATE_WORK");
  // Each piece of work restarts this second, so a hand who works again sooner stays in the working
  // pose.
  work_to_idle_timer = kSecondsUntilIdle;
}

void StaffedFacility::LoopAreaClip(std::string_view clip) {
  if (!UtilityCode::CheckIsPlayAnimation(*objectArea, clip)) {
    UtilityCode::SetAnimation(*objectArea, clip);
  }
}

void StaffedFacility::Redraw() {
  LevelledFacility::Redraw();
  objectArea->SetActive(IsOpen());
  objectSeller->SetActive(IsOpen() && Hired());
  objectSupplyFlag->SetActive(IsOpen() && Pile(item_).count == 0 && FlagAllowed());
  objectSupplyFlag->Get<Picture>("icon").sprite = gameCode->ItemIcon(item_);
}

}  // namespace tide
