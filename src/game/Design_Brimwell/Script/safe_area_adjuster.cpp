/*
 * Turns the safe area into anchors, as shares of the screen size.
 */
#include "game/Design_Brimwell/Script/safe_area_adjuster.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"

namespace tide::brimwell {

void SafeAreaAdjuster::OnFirstFrame() {
  UiRect* rect = Owner().Find<UiRect>();
  if (!rect) return;
  const Screen& screen = GetWorld().screen;
  // On a screen 1000 wide, a safe area from 50 to 950 gives 0.05 and 0.95.
  const Vec2 min = screen.SafeArea().min / screen.size;
  const Vec2 max = screen.SafeArea().max / screen.size;
  rect->anchor_min = {left ? min.x : 0, bottom ? min.y : 0};
  rect->anchor_max = {right ? max.x : 1, top ? max.y : 1};
}

}  // namespace tide::brimwell
