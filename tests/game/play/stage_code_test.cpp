/*
 * Opens the stage map from a prepared save and checks what each stage shows, what entering or
 * unlocking it costs, and how its income levels are sold. The fixture starts the game without
 * play, loads the map and waits until it takes input; the tests then tap buttons and compare the
 * live values in MainCode with those in the saved prefs. Some press handlers are also called
 * directly, to show that the rules hold without the buttons' help. Ads, faults and the clock are
 * controlled through the game driver.
 */
#include "game/play/stage_code.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/boot_data/utility_code.h"
#include "game/services/max_code.h"
#include "stand_ins/stand_ins.h"
#include "support/game_test.h"

namespace tide {
namespace {

// The first `played` stages were entered, and the one after them has `data_open` at `next`.
PreparedSave Voyage(int played, int next) {
  // `data_open` is 0 for a stage that cannot be entered yet, 1 for one that can be opened and 2
  // for one that is open. Voyage(2, 1) gives stages 0 and 1 the value 2 and stage 2 the value 1.
  PreparedSave save = PreparedSave().With(fmt::format("data_open[{}]", played), next);
  for (int stage = 0; stage < played; ++stage) {
    save = save.With(fmt::format("data_open[{}]", stage), 2)
               .With(fmt::format("data_continue[{}]", stage), 1);
  }
  return save;
}

class StageMap : public GameTest {
 protected:
  // Waits for STATE_MAIN as well as for the scene, so the tests begin with a map that is ready for
  // taps.
  void OpenMap(const PreparedSave& save) {
    StartWithoutPlay(save);
    game.GetWorld().LoadScene("stage");
    ASSERT_TRUE(game.RunUntilScene("stage"));
    ASSERT_TRUE(game.RunUntil([&] { return Code().state == StageCode::STATE_MAIN; }));
  }

  // Gives a window time to finish opening or closing. Tests that want the next press to fall into
  // the fade call game.Tap instead.
  void Tap(std::string_view path) {
    game.Tap(path);
    game.RunFor(0.35s);
  }

  StageCode& Code() { return game.Get<StageCode>("StageCode"); }
  std::string Reads(std::string_view path) { return game.Get<Text>(path).GetText(); }
  // Reads the stored value, where game.Main() gives the one in memory. A test that uses this also
  // proves that the change was written.
  int Saved(std::string_view key) { return game.Prefs().GetInt(key); }

  // What a stage shows on the map, beside its name.
  std::string Marks(int stage) {
    // Puts all that is visible into one string, in a fixed order, so a single comparison also
    // catches a mark that should not be there. The current stage reads "NOW pin picture", for
    // example.
    Object& button = game.Get(fmt::format("Map/ButtonStage{}", stage));
    if (!button.Active()) return "hidden";
    std::string marks;
    for (const char* name : {"NOW", "OPEN", "CLOSE", "NEXT", "EARN"}) {
      const Object& mark = button.Child(name);
      if (!mark.Active()) continue;
      // The rules write some marks; the others are captions in the player's language.
      const Text* text = mark.Find<Text>();
      marks += text ? text->GetText() : std::string(name);
    }
    if (button.Child("Location").Active()) marks += " pin";
    if (button.Child("Notice").Active()) marks += " notice";
    // The finger and the picture are not children of the button; they are found by stage number
    // elsewhere under Map.
    if (game.Get(fmt::format("Map/Finger{}", stage)).Active()) marks += " finger";
    if (game.Get(fmt::format("Map/map_usa/img_Stage{}", stage)).Active()) marks += " picture";
    return marks;
  }
};

TEST_F(StageMap, ANewPlayerSeesTheNextStageButCanOnlyGoBack) {
  OpenMap(Voyage(1, 0));
  EXPECT_EQ(Marks(0), "NOW pin picture");
  EXPECT_EQ(Marks(1), "NEXT");
  EXPECT_EQ(Marks(2), "hidden");
  // The stage is shown but locked, so tapping it must not open a window.
  Tap("ButtonStage1");
  EXPECT_FALSE(Code().CheckWindowOpen());
  game.Tap("ButtonClose");
  EXPECT_TRUE(game.RunUntilScene("game", 1s));
  EXPECT_EQ(Saved("data_map_index"), 0);
}

TEST_F(StageMap, TheSecondStageIsFreeAndComesWithItsBonus) {
  OpenMap(Voyage(1, 1));
  EXPECT_EQ(Marks(1), "NEW notice finger picture");
  EXPECT_EQ(Marks(2), "hidden");
  Tap("ButtonStage1");
  // The window is still fading when Enter is tapped, and that press must not start the stage.
  game.Tap("WindowEntry/base/btn_close");
  Tap("WindowEntry/base/btn_Enter");  // while the window fades
  EXPECT_EQ(Code().state, StageCode::STATE_MAIN);

  // The picture of the stage opens the same window as its button.
  Tap("img_Stage1");
  EXPECT_EQ(Reads("WindowEntry/base/stage_base/text"), game.Data().GetDataMap_Name(1));
  EXPECT_EQ(Reads("Bonus/tmp"), fmt::format("+{}", game.Data().GetDataMap_BonusMoney(1)));
  game.Tap("WindowEntry/base/btn_Enter");
  EXPECT_EQ(Saved("data_map_index"), 1);
  // Set by this free entry with its bonus; it stays 0 when a ticket unlocks a stage or when a
  // played one is entered again.
  EXPECT_EQ(Saved("data_map_transaction[1]"), 1);
  EXPECT_TRUE(game.RunUntilScene("game", 1s));
}

TEST_F(StageMap, ATicketUnlocksAStageAndADoubleTapSpendsNoSecondOne) {
  OpenMap(Voyage(2, 1).With("data_ticket", 3));
  Tap("ButtonStage2");
  EXPECT_FALSE(game.Get("WindowReward/base/btn_EnterPlay").Active());
  game.Tap("btn_EnterTicket");
  game.Tap("btn_EnterTicket");
  Code().PushedButtonRewardEnter();  // even a press that gets past the curtain
  // Three presses, one ticket: 3 become 2, and the event below is sent exactly once.
  EXPECT_EQ(Saved("data_ticket"), 2);
  EXPECT_EQ(Saved("data_open[2]"), 2);
  EXPECT_EQ(Saved("data_map_index"), 2);
  EXPECT_EQ(Saved("data_map_transaction[2]"), 0);
  EXPECT_THAT(game.GetStandIns().events.Names(GameAnalyticsStandIn::kName),
              testing::Contains("use_ticket:new_map_unlock").Times(1));
  EXPECT_TRUE(game.RunUntilScene("game", 1s));
}

TEST_F(StageMap, AStageUnlockedWithATicketIsKeptWithTheTicketSpentThroughACrash) {
  OpenMap(Voyage(2, 1).With("data_ticket", 3));
  Tap("ButtonStage2");
  game.Tap("btn_EnterTicket");
  // Killed without running the game any further after the tap, so the ticket and the stage must
  // have been saved together by then. The new launch reads them back.
  game.Kill();
  game.Launch();
  EXPECT_EQ(Saved("data_ticket"), 2);
  EXPECT_EQ(Saved("data_open[2]"), 2);
}

TEST_F(StageMap, UnlockingAStageThatIsOpenAlreadySpendsNothing) {
  OpenMap(Voyage(2, 1).With("data_ticket", 1));
  Tap("ButtonStage2");
  // Opens the stage while its window is already up. The button must look at the present state,
  // keep the ticket and simply enter.
  game.Main().data_open[2] = 2;
  game.Tap("btn_EnterTicket");
  EXPECT_EQ(game.Main().data_ticket, 1);
  EXPECT_EQ(Saved("data_map_index"), 2);
}

TEST_F(StageMap, WithNoTicketOnlyAnAdWatchedToItsEndUnlocks) {
  OpenMap(Voyage(2, 1));
  Tap("ButtonStage2");
  game.Tap("btn_EnterPlay");
  // A second press while the ad is on its way. The count of 1 shows that it starts no second ad.
  Code().PushedButtonRewardEnter();
  EXPECT_EQ(Saved("data_reward_count"), 1);
  game.RunFor(1s);
  game.SkipAd();
  game.RunFor(2s);
  // Still 1: the stage can be unlocked but is not open.
  EXPECT_EQ(Saved("data_open[2]"), 1);

  game.Faults().display = true;
  Tap("btn_EnterPlay");
  game.RunFor(2s);
  // The ad that failed to show is counted like the skipped one, but unlocks nothing.
  EXPECT_EQ(Saved("data_reward_count"), 2);
  EXPECT_EQ(Saved("data_open[2]"), 1);
  EXPECT_EQ(Code().state, StageCode::STATE_MAIN);

  game.Faults().display = false;
  Tap("btn_EnterPlay");
  game.FinishAd();
  EXPECT_TRUE(game.RunUntilScene("game", 2s));
  EXPECT_EQ(Saved("data_open[2]"), 2);
  EXPECT_EQ(Saved("data_map_index"), 2);
}

TEST_F(StageMap, AnUnlockThatAnAdHasEarnedIsKeptThoughTheGameEndsBeforeTheAdCloses) {
  for (const bool suspended : {false, true}) {
    SCOPED_TRACE(suspended ? "suspended and killed" : "quit");
    // Starts from stage 1, so a saved index of 2 can only come from the unlock.
    OpenMap(Voyage(2, 1).With("data_map_index", 1));
    Tap("ButtonStage2");
    Tap("btn_EnterPlay");
    // The reward is earned at this point while the ad is still on screen, and the game ends before
    // it closes.
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<MaxCode>("MaxCode").rewarded_dismissed; }));
    ASSERT_TRUE(game.AdShowing());
    if (suspended) {
      game.Suspend();
      game.Kill();
    } else {
      game.Quit();
    }
    game.Launch();
    EXPECT_EQ(Saved("data_open[2]"), 2);
    EXPECT_EQ(Saved("data_map_index"), 2);
    game.Kill();
  }
}

TEST_F(StageMap, WithNoTicketAndNoAdTheWindowStaysOpen) {
  // Has to be set before OpenMap, which launches the game with these options.
  game.options.settings.stand_ins.ads_fill = false;
  OpenMap(Voyage(2, 1));
  Tap("ButtonStage2");
  Tap("btn_EnterPlay");
  EXPECT_TRUE(Code().window_reward);
  EXPECT_EQ(Saved("data_reward_count"), 0);
  Tap("WindowReward/base/btn_close");
  EXPECT_FALSE(Code().CheckWindowOpen());
}

// A balance with fewer income levels for a while: the saved level is read at its top, and no
// level is sold beyond it.
TEST_F(StageMap, NoIncomeLevelIsSoldAboveTheTopOfASmallerBalance) {
  using MapTable = decltype(DataCode::DATA_MAP_TABLE);
  constexpr int kWallet = 1'000'000;
  OpenMap(Voyage(2, 0).With("data_income_level[1]", 2).With("data_money[1]", kWallet));
  DataCode& data = game.Data();
  for (const MapTable::Cell cell : {MapTable::Cell("IncomeUpgradeMoneys"),
                                    MapTable::Cell("IncomeMax"), MapTable::Cell("Per10Sec")}) {
    const std::string list = data.DATA_MAP_TABLE.Text(1, cell);
    // Cuts each comma-separated list before its second comma: "10,20,30" becomes "10,20", so
    // levels 0 and 1 remain. A list with fewer commas stays whole, as `find` then returns npos.
    data.DATA_MAP_TABLE.Store(1, cell.index, list.substr(0, list.find(',', list.find(',') + 1)));
  }
  Tap("ButtonStage1");
  EXPECT_FALSE(game.Get<Button>("btn_upgrade").usable);
  Code().PushedButtonUpgradeDo();
  // The saved level 2 lies above the new top and is kept as it is; only the reading falls back to
  // level 1, as the income shown below proves.
  EXPECT_EQ(game.Main().data_income_level[1], 2);
  EXPECT_EQ(game.Main().data_money[1], kWallet);
  EXPECT_EQ(Reads("per10sec/num"), UtilityCode::Num2Str(data.GetDataMap_Per10Sec(1, 1)));
}

TEST_F(StageMap, IncomeLevelsCostTheSelectedStagesOwnMoneyUpToTheLast) {
  OpenMap(Voyage(2, 0).With("data_money[0]", 77).With("data_complete[1]", 42));
  const auto price = [&](int level) {
    return game.Data().GetDataMap_IncomeUpgradeMoneys(1, level);
  };
  int level = 0;
  // The price -1 marks the end of the list, so the loop buys every level the balance has, and
  // `level` ends as the top one.
  for (; price(level) != -1; ++level) {
    // One coin short, then the exact price. At a price of 500, 499 leaves the button unusable, and
    // 500 buys the level and leaves 0.
    for (const int money : {price(level) - 1, price(level)}) {
      game.Main().data_money[1] = money;
      Tap("ButtonStage1");
      EXPECT_EQ(game.Get<Button>("btn_upgrade").usable, money == price(level));
      Tap("btn_upgrade");
      // The window is closed each time, so that reopening it makes the button judge the new amount
      // of money.
      Tap("WindowUpgrade/base/btn_close");
    }
    EXPECT_EQ(Saved("data_income_level[1]"), level + 1);
    EXPECT_EQ(Saved("data_money[1]"), 0);
  }
  Tap("ButtonStage1");
  Code().PushedButtonUpgradeDo();
  EXPECT_EQ(game.Main().data_income_level[1], level);
  // Stage 0 keeps its 77: the levels were paid from the purse of stage 1.
  EXPECT_EQ(game.Main().data_money[0], 77);
  EXPECT_EQ(Reads("btn_upgrade/num"), "MAX");
  EXPECT_EQ(Reads("CompleteGauge/text"), "42/100");
  EXPECT_EQ(Reads("per10sec/num"), UtilityCode::Num2Str(game.Data().GetDataMap_Per10Sec(1, level)));

  game.Tap("btn_play");
  EXPECT_EQ(Saved("data_map_index"), 1);
  EXPECT_EQ(Saved("data_map_transaction[1]"), 0);
}

TEST_F(StageMap, ComingBackFromAnAbsenceShowsWhatTheShopsEarned) {
  OpenMap(Voyage(2, 2));
  EXPECT_EQ(Marks(1), "OPEN picture");
  game.Suspend();
  // The hour passes while the game is suspended, with no frames run, so the earnings come from the
  // absence alone.
  game.clock.Advance(1h);
  game.Resume();
  game.Step();
  const auto earned = [&](int stage) {
    return UtilityCode::Num2Str(game.Main().data_income[stage]);
  };
  EXPECT_EQ(Marks(0), "$ " + earned(0) + " pin picture");
  EXPECT_EQ(Marks(1), "$ " + earned(1) + " picture");
  EXPECT_EQ(Marks(2), "NEW notice finger picture");
}

TEST_F(StageMap, GoingBackResumesPlayEvenInASkinThatHasNoLook) {
  // A save can name a skin that has no look; entering play with it must still work.
  game.Start(Voyage(1, 0).With("data_selected_skin_index", 15));
  game.GetWorld().LoadScene("stage");
  game.TapWhenReady("CanvasStage/Frame/ButtonClose");
  ASSERT_TRUE(game.RunUntilScene("game"));
  game.RunFor(2s);
  EXPECT_TRUE(game.GetWorld().Find("GameCode"));
}

TEST_F(StageMap, WithoutThePersistentObjectsItBootsTheGame) {
  // Launches and asks for the map at once, without the usual start that creates the persistent
  // objects. The map must then go to the "main" scene.
  game.Launch();
  game.GetWorld().LoadScene("stage");
  EXPECT_TRUE(game.RunUntilScene("main", 1s));
}

}  // namespace
}  // namespace tide
