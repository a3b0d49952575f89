/*
 * Chooses the facility arrow that the player should follow, points the guide arrow at it and
 * passes on its hint. OnFrame calls SetArrowLooking at intervals during play, and that method acts
 * on whatever FindGuidance returns.
 */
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
  // A later arrow wins over an earlier one.
  for (const FacilityCode* facility : gameCode->Facilities()) {
    // `arrow` counts along with the hints, since a hint's position is also the index of its arrow
    // in the facility.
    for (int arrow = 0; const int hint : facility->GuideHints()) {
      if (facility->ArrowOn(arrow)) {
        found.arrow = facility->objectArrowUpDown[arrow];
        // An arrow without a hint leaves the earlier hint standing, so the two results may come
        // from different arrows.
        if (hint != kNoHint) found.hint = hint;
      }
      ++arrow;
    }
  }
  return found;
}

void MyselfCode::SetArrowLooking() {
  const auto [arrow, hint] = FindGuidance();
  const bool show = arrow && Distance(arrow->Position(), Owner().Position()) > kGuideDistance &&
                    dataCode->GetDataMap_TutorialArrow(Stage()) == 1;
  // Set only when shown, so the guide arrow is never given a null target from here.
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
