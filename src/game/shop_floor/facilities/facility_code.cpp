/*
 * Gives facilities their common behaviour: a status change is stored, redrawn and followed by a
 * request for a new walkable surface, and the arrow, milestone and camera helpers consult the
 * stage before they act. Trades with the cart and the staff share one pattern: check that goods
 * have landed and that the taker is ready, ask the area's timer, then move one item.
 */
#include "game/shop_floor/facilities/facility_code.h"

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "game/play/game_code.h"
#include "game/services/ga_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// Long enough for a burst of changes to end in one rebuild.
constexpr int kFramesUntilRebuild = 120;

}  // namespace

void FacilityCode::ChangeStatus(int _status) {
  // Stored before Refresh, because the Redraw of a subclass chooses what to show from the status.
  status = _status;
  Refresh();
  gameCode->LateNavMeshRefresh(kFramesUntilRebuild);
}

void FacilityCode::Refresh() {
  // "Info" holds labels for debugging, such as "Open/Text", which the player must never see.
  for (const auto& label : Owner().Child("Info").Children()) label->Get<Label>("Text").SetText("");
  ItemHolder::Refresh();
  Redraw();
}

Renderer& FacilityCode::ArrowRenderer(int index) const {
  return objectArrowUpDown.at(index)->Get<Renderer>("base/yajirusi");
}

bool FacilityCode::ArrowOn(int index) const { return ArrowRenderer(index).Enabled(); }

void FacilityCode::ShowArrows(std::initializer_list<bool> on) {
  const bool allowed = dataCode->GetDataMap_TutorialArrow(Stage()) != 0;
  // The index moves on for unwanted arrows too, so entries match objectArrowUpDown by position. A
  // list longer than that vector makes at() throw; a shorter one leaves the remaining arrows as
  // they were.
  for (int index = 0; const bool wanted : on) ArrowRenderer(index++).SetEnabled(wanted && allowed);
}

void FacilityCode::SendMilestone(const std::string& detail) const {
  if (Stage() == 0) mainCode->gaCode->EventName(detail);
}

void FacilityCode::ShowNext(float wait, const Component* facility, std::string_view child) {
  if (!facility || dataCode->GetDataMap_TutorialFocus(Stage()) != 1) return;
  SetFocusStart(wait, facility->Owner().Child(child));
}

bool FacilityCode::CartTakes(Area& area, Item item) {
  // Due comes last so that the timer counts only while there is an item to take and a cart that
  // can take it.
  return area && Pile(item).HasLanded() && Myself().CanTake(item) && area.timer.Due(DeltaTime());
}

StaffAgentCode* FacilityCode::NextStaff(Area& area, int job,
                                        const std::function<bool(const StaffAgentCode&)>& ready) {
  for (const Ref<StaffAgentCode>& staff : gameCode->objectStaffAgent) {
    if (staff && staff->WaitingFor(job) && ready(*staff) && area.timer.Due(DeltaTime())) {
      return staff.Get();
    }
  }
  return nullptr;
}

void FacilityCode::GiveToStaff(Area& area, Item item, int job, int index) {
  if (!Pile(item).HasLanded()) return;
  StaffAgentCode* staff = NextStaff(area, job, [item, index](const StaffAgentCode& member) {
    return member.target_index == index && member.CanTake(item);
  });
  if (staff) HandOver(item, *this, *staff);
}

}  // namespace tide
