#include "engine/render/renderer.h"
#include "game/play/game_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/look_at_smooth_xz_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// Nearer than this, the facility's own arrow is on screen and the guide arrow is not needed.
constexpr float kGuideDistance = 10;

}  // namespace

MyselfCode::Guidance MyselfCode::FindGuidance() const {
  Guidance found;
  // One hint for each arrow of the facility. A later arrow wins over an earlier one.
  const auto scan = [&found](const FacilityCode& facility, std::initializer_list<int> hints) {
    for (int arrow = 0; const int hint : hints) {
      if (facility.ArrowOn(arrow)) {
        found.arrow = facility.objectArrowUpDown[arrow];
        if (hint != kNoHint) found.hint = hint;
      }
      ++arrow;
    }
  };
  scan(*gameCode->objectEntrance, {0, 10});
  for (const Ref<TableCode>& table : gameCode->objectTable) {
    if (!table) continue;
    scan(*table, {table->table_index == 0 ? 20 : table->table_index == 1 ? 110 : kNoHint, 80});
  }
  for (const Ref<ProductCode>& product : gameCode->objectProduct) {
    if (product) scan(*product, {30, 37, 50, 160});
  }
  scan(*gameCode->objectSite, {35, 115});
  scan(*gameCode->objectCounter, {40, 60, 70, 100});
  scan(*gameCode->objectDustBox, {90});
  for (const Ref<OfficeCode>& office : gameCode->objectOffice) {
    if (office) scan(*office, {office->office_index == 0 ? 120 : 130});
  }
  scan(*gameCode->objectDriveThru, {140, 190, 195});
  scan(*gameCode->objectPackage, {150, 170, 180});
  return found;
}

void MyselfCode::SetArrowLooking() {
  const auto [arrow, hint] = FindGuidance();
  const bool show = arrow && Distance(arrow->Position(), Owner().Position()) > kGuideDistance &&
                    dataCode->GetDataMap_TutorialArrow(Stage()) == 1;
  if (show) objectArrowLooking->Get<LookAtSmoothXZCode>("base").lookTransform = arrow;
  objectArrowLooking->SetActive(show);

  if (hint == arrow_looking_with_message) return;
  if (dataCode->GetDataMap_TutorialMessage(Stage()) == 1) {
    arrow_looking_with_message = hint;
    arrow_looking_with_message_update = true;
  }
  gameCode->Refresh();
}

void MyselfCode::SetArrowLookingPowerShow(bool _flag) {
  objectArrowLooking->Get<Renderer>("base/forward/yajirusi").SetEnabled(_flag);
}

}  // namespace tide
