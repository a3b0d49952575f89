#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "engine/ui/button.h"
#include "engine/ui/ui_element.h"
#include "game/play/game_code.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::IsEmpty;

// Longer than a badge's pulse, so that it is seen at its largest.
constexpr int kFramesWatched = 60;

// Where an object is drawn, with its own motion, in pixels.
Rect DrawnRect(const Object& object) {
  UiFrame frame = UiFrame::Of(object);
  ForEachElement(object, [&](const UiElement& element) { element.AffectLook(frame); });
  return frame.ScreenRect();
}

bool Inside(const Rect& inner, const Rect& outer) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool IsAncestor(const Object& maybe, const Object& of) {
  for (const Object* up = of.Parent(); up; up = up->Parent()) {
    if (up == &maybe) return true;
  }
  return false;
}

using Screen = std::tuple<const char*, Vec2>;

class NoticeBadges : public GameTest, public testing::WithParamInterface<Screen> {
 protected:
  // Every badge of the play screen, shown whether or not the rules would show it now, with the
  // buttons that it hangs on.
  void ShowAllBadges() {
    game.GetWorld().ForEachObject([&](Object& object) {
      if (object.Name() != "Notice" || !object.Path().starts_with("Canvas/SafeArea/")) return;
      badges.push_back(&object);
      for (Object* up = &object; up && !up->ActiveInTree(); up = up->Parent()) {
        up->SetActive(true);
      }
    });
  }

  // The cards and bars, in sight, that a badge might run into.
  std::vector<Object*> Neighbours() {
    GameCode& play = game.Get<GameCode>("GameCode");
    std::vector<Object*> all{play.objectUIMoneyBase, play.objectUITicketBase,
                             play.objectUITokenBase};
    game.GetWorld().ForEachObject([&](Object& object) {
      if (object.Find<Button>() && object.ActiveInTree() && !UiFrame::Of(object).Invisible() &&
          object.Path().starts_with("Canvas/SafeArea/")) {
        all.push_back(&object);
      }
    });
    return all;
  }

  // Each badge that leaves the screen or covers a neighbour, at any moment of its pulse.
  std::set<std::string> Misplaced() {
    const Rect screen{Vec2(0), game.GetWorld().screen.size};
    const std::vector<Object*> neighbours = Neighbours();
    std::set<std::string> misplaced;
    for (int frame = 0; frame < kFramesWatched; ++frame) {
      game.Step();
      for (const Object* badge : badges) {
        const Rect drawn = DrawnRect(*badge);
        if (!Inside(drawn, screen)) misplaced.insert(badge->Path() + " leaves the screen");
        for (const Object* neighbour : neighbours) {
          if (IsAncestor(*neighbour, *badge)) continue;
          if (!drawn.Intersection(UiFrame::Of(*neighbour).ScreenRect()).Empty()) {
            misplaced.insert(badge->Path() + " covers " + neighbour->Path());
          }
        }
      }
    }
    return misplaced;
  }

  std::vector<Object*> badges;
};

TEST_P(NoticeBadges, StayWholeOnTheScreenAndClearOfTheirNeighbours) {
  const auto& [language, size] = GetParam();
  game.device.language = language;
  game.options.screen_size = size;
  game.Start(GrownShop());
  ASSERT_TRUE(
      game.RunUntil([&] { return game.Get<GameCode>("GameCode").state == GameCode::STATE_PLAY; }));
  ShowAllBadges();
  // The shop, the looks, the map, the offer and the fund.
  ASSERT_GE(badges.size(), 5u);
  EXPECT_THAT(Misplaced(), IsEmpty());
}

std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
  const Vec2 size = std::get<1>(info.param);
  return fmt::format("{}_{}x{}", std::get<0>(info.param), size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(, NoticeBadges,
                         testing::Combine(testing::Values("en", "ja"),
                                          testing::Values(Vec2(540, 960), Vec2(720, 1280),
                                                          Vec2(1080, 1920))),
                         ScreenName);

}  // namespace
}  // namespace tide
