/*
 * Two full-screen rectangles each have two sides chosen, and after one frame those sides alone
 * must have moved in by the screen's insets.
 */
#include "game/Design_Brimwell/Script/safe_area_adjuster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "support/world_test.h"

namespace tide::brimwell {
namespace {

using NotchedScreen = WorldTest;

TEST_F(NotchedScreen, AnAdjusterMovesOnlyTheChosenSides) {
  world.screen.insets = {54, 96, 27, 48};
  Object& canvas = world.CreateObject("canvas").Add<Canvas>().Owner();
  auto& first = AddRect(canvas, "first").Add<SafeAreaAdjuster>();
  auto& second = AddRect(canvas, "second").Add<SafeAreaAdjuster>();
  first.left = first.top = second.right = second.bottom = true;
  RunFrames(1);
  const auto corners = [](const Component& adjuster) {
    const Rect rect = adjuster.Owner().Get<UiRect>().ScreenRect();
    return glm::round(Vec4(rect.min, rect.max));
  };
  // The insets are given as left, bottom, right, top: here the left is 54 and the top 960 - 48 =
  // 912.
  EXPECT_EQ(corners(first), Vec4(54, 0, 540, 912));
  EXPECT_EQ(corners(second), Vec4(0, 96, 513, 960));
}

}  // namespace
}  // namespace tide::brimwell
