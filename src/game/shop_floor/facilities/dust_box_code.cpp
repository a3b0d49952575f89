/*
 * Empties the cart and the staff into the bin item by item, provided the load is of a single kind.
 * The cart's touch is latched, so the work goes on after it has left, and ends when the load is
 * gone or found to be mixed. Dirt from the cart also moves the tutorial on, by raising the flag
 * that the counter's level gate reads.
 */
#include "game/shop_floor/facilities/dust_box_code.h"

#include <optional>

#include "game/play/game_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/facilities/counter_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// Empty for no load, and for a mixed one.
std::optional<Item> LoadOf(const ItemHolder& holder) {
  for (const Item item : kItems) {
    if (holder.Pile(item).count > 0 && !holder.CarriesOtherThan(item)) return item;
  }
  return std::nullopt;
}

}  // namespace

void DustBoxCode::OnFirstFrame() {
  // Everything lands in the one opening, and nothing piles up.
  objectBushOffset = objectStockOffset = objectLotOffset = objectDustOffset;
  for (const Item item : kItems) {
    Pile(item).instant = true;
    BuildPile(item, 0, &Owner());
  }
}

void DustBoxCode::Setup(int _status) {
  status.Bind(mainCode->data_dust_box_status[Stage()], _status);
}

void DustBoxCode::OnFrame() {
  if (status != STATUS_OPEN) return;
  objectBody->SetActive(true);
  if (in_area) EmptyCart();
  EmptyStaff();
}

void DustBoxCode::EmptyCart() {
  const std::optional<Item> item = LoadOf(Myself());
  if (!item) return in_area.Hit(false);
  // The first item goes at once and the rest 0.05 seconds apart, so five items take about 0.2
  // seconds if frames are short enough.
  if (!in_area.timer.Due(DeltaTime())) return;
  if (item == Item::kDust && Raise(mainCode->data_dust_first_destroy[Stage()])) {
    SendMilestone("release_trash");
    ShowNext(0.5f, gameCode->objectCounter.Get(), "Counter/prefabLevelUp");
  }
  // Comes after Raise, so that the counter finds the flag set when it refreshes.
  if (item == Item::kDust) gameCode->objectCounter->Refresh();
  HandOver(*item, Myself(), *this);
  if (!Myself().Carrying()) in_area.Hit(false);
}

void DustBoxCode::EmptyStaff() {
  StaffAgentCode* staff =
      NextStaff(in_area, StaffAgentCode::STATUS_DUST_BOX,
                [](const StaffAgentCode& member) { return LoadOf(member).has_value(); });
  // The filter above accepts a member only if LoadOf finds a single kind, so the result can be
  // dereferenced here.
  if (staff) HandOver(*LoadOf(*staff), *staff, *this);
}

void DustBoxCode::Redraw() {
  ShowArrows({status == STATUS_OPEN && mainCode->data_dust_first_get[Stage()] == 1 &&
              mainCode->data_dust_first_destroy[Stage()] == 0});
}

}  // namespace tide
