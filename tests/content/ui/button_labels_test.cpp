#include <gmock/gmock.h>

#include <set>

#include "content/store/store.h"
#include "content/ui/theme.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_frame.h"
#include "game/play/game_code.h"
#include "game/play/stage_code.h"
#include "stand_ins/ads/test_ads.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// What a label leaves free inside its button, beyond the button's outline, and above its lip.
constexpr float kOutline = 6;
constexpr Vec2 kFree{18, 6};
const Vec2 kBottomLeft(kOutline + kFree.x, kOutline + kButtonLip + kFree.y);
const Vec2 kTopRight(kOutline + kFree.x, kOutline + kFree.y);
// The smallest em, in canvas units, that reads at a glance: 13 pixels in the smallest window.
constexpr float kLegibleLetter = 26;

// A rectangle of `part` in the local units of `frame`.
Rect Within(const UiFrame& frame, const Object& part, const Rect& rect) {
  const UiFrame own = UiFrame::Of(part);
  return {frame.ToLocal(own.ToScreen(rect.min)), frame.ToLocal(own.ToScreen(rect.max))};
}

// The em of the smallest letter of a text as it is shown, in canvas units.
float LetterSize(Text& text) {
  const UiFrame frame = UiFrame::Of(text.Owner());
  const Vec2 em = frame.ToScreen({0, text.SmallestLetter()}) - frame.ToScreen({0, 0});
  return glm::length(em) / frame.canvas_scale;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

class ButtonLabels : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // The labels of buttons, shown or not, that come too near an edge or were shrunk to fit until
  // they are too small to read. Captions that are meant to hang over the edge of their button are
  // left out. A caption has a text for each language.
  std::vector<std::string> Crowded() {
    std::vector<std::string> crowded;
    game.GetWorld().ForEachObject([&](Object& button) {
      if (!button.Find<Button>()) return;
      const UiFrame face = UiFrame::Of(button);
      for (const char* name : {"label", "num"}) {
        Object* label = button.FindChild(name);
        if (!label || !Inside(Within(face, *label, UiFrame::Of(*label).rect), face.rect)) continue;
        checked.insert(button.Name());
        label->ForEachInTree([&](Object& part) {
          Text* text = part.Find<Text>();
          if (!text || text->GetText().empty()) return;
          const Rect drawn = Within(face, part, text->Bounds());
          const Rect room{face.rect.min + kBottomLeft, face.rect.max - kTopRight};
          if (!Inside(drawn, room)) {
            crowded.push_back(fmt::format("{} \"{}\"", part.Path(), text->GetText()));
          }
          if (const float size = LetterSize(*text); size < kLegibleLetter) {
            crowded.push_back(
                fmt::format("{} \"{}\" at {:.0f}", part.Path(), text->GetText(), size));
          }
        });
      }
    });
    return crowded;
  }

  // The buttons whose labels were looked at.
  std::set<std::string> checked;
};

TEST_P(ButtonLabels, StayLegibleAndClearOfTheEdgesInEveryWindowAndDialog) {
  game.device.language = GetParam();
  game.asked_consent_before = false;
  game.Launch(GrownShop());
  ASSERT_TRUE(game.RunUntil([&] { return game.ConsentAsked(); }));
  EXPECT_THAT(Crowded(), IsEmpty());
  game.AnswerConsent(true);
  ASSERT_TRUE(game.RunUntilScene("resource"));
  EXPECT_THAT(Crowded(), IsEmpty());

  ASSERT_TRUE(game.RunUntil([&] {
    return game.GetWorld().Find("GameCode") &&
           game.Get<GameCode>("GameCode").state == GameCode::STATE_PLAY;
  }));
  // The rules write the prices and the amounts as each window opens.
  GameCode& play = game.Get<GameCode>("GameCode");
  play.UpgradeRefresh();
  play.ShopRefresh();
  play.SubShopVipPackRefresh();
  play.SubShopAdsFreePackRefresh();
  play.SkinRefresh();
  play.FundRefresh();
  play.PopupFundManagerRefresh();
  play.PopupFundCEORefresh();
  play.WindowSpeedTimeRefresh();
  play.IncomeRefresh();
  ShowConsentFlow(game.GetWorld(), [](bool) {});
  StartPurchase(game.GetWorld(), DataCode::PRODUCT_VIP_PACK);
  game.Step();
  EXPECT_THAT(Crowded(), IsEmpty());
  EXPECT_THAT(checked, IsSupersetOf({"ButtonShop", "ButtonSkin", "ButtonSubShop", "ButtonStage"}))
      << "the icon buttons of the play screen";

  game.GetWorld().LoadScene("stage");
  ASSERT_TRUE(game.RunUntil([&] {
    return game.GetWorld().Find("StageCode") &&
           game.Get<StageCode>("StageCode").state == StageCode::STATE_MAIN;
  }));
  StageCode& map = game.Get<StageCode>("StageCode");
  map.EntryWindowRefresh(1);
  map.RewardWindowRefresh(1);
  map.UpgradeWindowRefresh(0);
  EXPECT_THAT(Crowded(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ButtonLabels, testing::Values("en", "ja"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace tide
