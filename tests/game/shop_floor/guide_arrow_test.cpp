/*
 * Checks which facility arrow the shopkeeper's guide arrow points to, when it is hidden, and which
 * hint goes with it. A save puts the first stage into a state where known arrows are on, Begin
 * steers and waits for a look around, and the tests then read the guide's target, the hint's code
 * and the hint on the screen. The guide is brought up to date only at intervals, so a change of
 * place or state is followed by a wait of kNextLook before it is read.
 */
#include "game/play/play_ui_test.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/look_at_smooth_xz_code.h"

namespace tide {
namespace {

constexpr int kOpen = UnlockableFacility::STATUS_OPEN;
constexpr int kNoHint = MyselfCode::kNoHint;
// Long enough for the shopkeeper to look again.
constexpr auto kNextLook =
    std::chrono::duration<float>(MyselfCode::ARROW_LOOKING_CHECK_TIME) + GameDriver::kFrame;

// The first stage as far as its counter, with every first step there done: no arrow is on.
PreparedSave NothingToShow() {
  PreparedSave save;
  for (const char* facility : {"entrance_status[0]", "table_status[0][0]", "product_status[0][0]",
                               "site_status[0]", "counter_status[0]"}) {
    save = save.With(std::string("data_") + facility, kOpen);
  }
  // GoodsWanted sets data_stock_first_put once more on top of this, so the later value for a key
  // has to win.
  return save.With("data_bush_first_in[0]", ProductCode::kTutorialFish)
      .With("data_stock_first_get[0]", 1)
      .With("data_stock_first_put[0]", 1)
      .With("data_stock_first_sell[0]", CounterCode::kTutorialCustomers);
}

// The counter's arrow asks for the first goods.
PreparedSave GoodsWanted() { return NothingToShow().With("data_stock_first_put[0]", 0); }

class GuideArrow : public PlayUiTest {
 protected:
  // Plays from the first move to the first look around.
  void Begin() {
    // Steer is tried again until it works and the first move has been noted. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game.RunUntil([this] { return Steer() && Play().first_move; }, 5s));
    game.RunFor(kNextLook);
  }

  bool Shown() { return Myself().objectArrowLooking->Active(); }
  Object* Target() {
    return Myself().objectArrowLooking->Get<LookAtSmoothXZCode>("base").lookTransform.Get();
  }
  int Hint() { return Myself().arrow_looking_with_message; }
  // The code of the hint on the screen, if there is one.
  int HintOnScreen() {
    int shown = kNoHint;
    for (const auto& hint : Play().objectUIArrowLookingWithMessage->Child("base").Children()) {
      if (hint->Active()) {
        EXPECT_EQ(shown, kNoHint) << "two hints";
        // The code follows the first two characters of the child's name; std::stoi throws if no
        // number stands there.
        shown = std::stoi(hint->Name().substr(2));
      }
    }
    return shown;
  }
  Object* CounterArrow(int index) { return Play().objectCounter->objectArrowUpDown.at(index); }
};

TEST_F(GuideArrow, FollowsTheLastArrowOnWithTheHintOfTheLastThatHasOne) {
  const auto table_arrow = [this](int slot) {
    return Play().objectTable.at(slot)->objectArrowUpDown[0];
  };
  // The arrow is a function because the facilities are looked up after Enter has started the row's
  // own game.
  const struct {
    const char* story;
    PreparedSave save;
    std::function<Object*()> arrow;
    int hint;
  } cases[] = {
      {"the counter comes after a table", GoodsWanted().With("data_table_status[0][0]", 2000),
       [this] { return CounterArrow(1); }, 60},
      {"a later table has no hint of its own",
       NothingToShow()
           .With("data_table_status[0][0]", TableCode::STATUS_DIRTY)
           .With("data_table_dust[0][0]", 2)
           .With("data_table_status[0][2]", TableCode::STATUS_UNLOCK)
           .With("data_lot_first_sell[0]", 1),
       [&] { return table_arrow(2); }, 80},
      {"nor does anything before it",
       NothingToShow()
           .With("data_table_status[0][2]", TableCode::STATUS_UNLOCK)
           .With("data_lot_first_sell[0]", 1),
       [&] { return table_arrow(2); }, kNoHint},
  };
  // Target and hint can come from different arrows. In the second row the guide points at table 2,
  // while hint 80 comes from the dirty table before it; the third row leaves that table out and
  // has no hint.
  for (const auto& [story, save, arrow, hint] : cases) {
    SCOPED_TRACE(story);
    Enter(save);
    Begin();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Target(), arrow());
    EXPECT_EQ(Hint(), hint);
    EXPECT_EQ(HintOnScreen(), hint);
    game.Quit();
  }
}

TEST_F(GuideArrow, HidesWithinTenUnitsOfItsTargetAndShowsAgainFartherAway) {
  Enter(GoodsWanted());
  Begin();
  ASSERT_TRUE(Shown());
  const Vec3 target = CounterArrow(1)->Position();
  // The near place comes first, so the guide is seen to go off and then to come on again.
  for (const auto& [distance, shown] : {std::pair{9.5f, false}, {10.5f, true}}) {
    SCOPED_TRACE(distance);
    Myself().Warp(target + Vec3(0, 0, -distance));
    game.RunFor(kNextLook);
    // The slack of 0.1 is smaller than the 0.5 left to the limit of ten, so he is surely on the
    // intended side of it.
    ASSERT_NEAR(Distance(Myself().Owner().Position(), target), distance, 0.1f);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Hint(), 60) << "near or far, the hint stays";
  }
}

TEST_F(GuideArrow, ShowsOnlyOnAStageWhoseTutorialArrowIsOne) {
  using MapTable = decltype(DataCode::DATA_MAP_TABLE);
  const struct {
    const char* arrows;
    const char* messages;
    bool shown;
    int hint;
  } cases[] = {
      {"1", "1", true, 60},
      {"2", "1", false, 60},  // the counter shows its own arrows, but the guide is off
      {"0", "1", false, kNoHint},
      {"1", "0", true, kNoHint},
  };
  for (const auto& [arrows, messages, shown, hint] : cases) {
    SCOPED_TRACE(testing::Message() << "arrows " << arrows << ", messages " << messages);
    // The cells have to change after the game scene has loaded its data and before play begins, so
    // the launch is done in steps here.
    game.Launch(GoodsWanted());
    ASSERT_TRUE(game.RunUntilScene("game"));
    MapTable& map = game.Data().DATA_MAP_TABLE;
    map.Store(0, MapTable::Cell("TutorialArrow").index, arrows);
    map.Store(0, MapTable::Cell("TutorialMessage").index, messages);
    ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
    Begin();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Hint(), hint);
    EXPECT_EQ(HintOnScreen(), hint);
    game.Quit();
  }
}

TEST_F(GuideArrow, OnceTheLastArrowGoesOffTheHintClearsAndTheGuideStaysHidden) {
  Enter(GoodsWanted().With("data_stock[0]", 3));
  Begin();
  ASSERT_EQ(HintOnScreen(), 60);

  Myself().Warp(game.Get("prefabCounter/Counter/SupplyArea").Position());
  ASSERT_TRUE(game.RunUntil([this] { return !Myself().Carrying(); }, 3s));
  game.RunFor(kNextLook);
  EXPECT_EQ(Hint(), kNoHint);
  EXPECT_EQ(HintOnScreen(), kNoHint);

  // Beside the counter the guide might be hidden only because he is near, so he is moved away
  // before the last look.
  Myself().Respawn();
  game.RunFor(kNextLook);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace tide
