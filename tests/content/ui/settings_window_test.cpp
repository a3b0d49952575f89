/*
 * Opens the settings window from the play screen, once per language, and checks that each switch
 * in sight has a text beside it. One helper gathers the switches from the window's tree, and the
 * other searches the same tree for a text next to one of them. The test also compares the names of
 * the switches found, because a list of bare switches would be empty, and pass, if none had been
 * found at all.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/play/game_code.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::IsEmpty;

// The walk starts at the part itself, so an object counts as within itself.
bool Within(const Object& part, const Object& whole) {
  for (const Object* up = &part; up; up = up->Parent()) {
    if (up == &whole) return true;
  }
  return false;
}

class SettingsWindow : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // The switches that are in sight: each has the looks "On" and "Off".
  std::vector<Object*> Switches(Object& window) {
    std::vector<Object*> switches;
    window.ForEachInTree([&](Object& object) {
      if (object.FindChild("On") && object.FindChild("Off") && object.ActiveInTree()) {
        switches.push_back(&object);
      }
    });
    return switches;
  }

  // Whether some lettering in sight stands on the switch's row, to its left.
  bool HasCaption(Object& window, Object& toggle) {
    const Rect row = UiFrame::Of(toggle).ScreenRect();
    bool found = false;
    window.ForEachInTree([&](Object& part) {
      Text* text = part.Find<Text>();
      // Lettering on the switch itself, or anywhere below it, cannot pass for its caption.
      if (!text || text->GetText().empty() || !part.ActiveInTree() || Within(part, toggle)) return;
      const UiFrame frame = UiFrame::Of(part);
      const Rect drawn = frame.ScreenRect();
      const Vec2 middle = drawn.Center();
      // Only the middle of the text's frame counts. For a switch from y 100 to 140, a text centred
      // at y 120 and left of the switch's edge is its caption, while one centred at y 150 belongs
      // to another row.
      found |= !frame.Invisible() && middle.x < row.min.x && middle.y > row.min.y &&
               middle.y < row.max.y;
    });
    return found;
  }
};

// Sound, vibration and tracking: a switch alone would not say what it switches.
TEST_P(SettingsWindow, ShowsTheCaptionOfEveryRow) {
  game.device.language = GetParam();
  game.Start();
  GameCode& play = game.Get<GameCode>("GameCode");
  ASSERT_TRUE(game.RunUntil([&] { return play.state == GameCode::STATE_PLAY; }));
  game.TapWhenReady("ButtonConfig");
  ASSERT_TRUE(game.RunUntil([&] { return play.objectUIWindowConfig->ActiveInTree(); }));
  game.RunFor(1s);

  Object& window = *play.objectUIWindowConfig;
  const std::vector<Object*> switches = Switches(window);
  std::vector<std::string> names, bare;
  for (Object* toggle : switches) {
    names.push_back(toggle->Name());
    if (!HasCaption(window, *toggle)) bare.push_back(toggle->Path());
  }
  EXPECT_THAT(names,
              testing::UnorderedElementsAre("Toggle_Sound", "Toggle_Haptics", "btn_tracking"));
  EXPECT_THAT(bare, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, SettingsWindow, testing::Values("en", "ja"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace tide
