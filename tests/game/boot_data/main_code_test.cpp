/*
 * Starts, suspends, quits and kills a whole game around prepared saves, to check what MainCode
 * stores, what it pays for time away, and how tickets and ads are counted. The key tables are
 * expanded into full key names, which are compared with the rows of the preferences file itself,
 * so a value held just in memory does not pass. Time moves by the test's own clock. Quit, suspend
 * and kill are not interchangeable here: the income tests depend on which of them last recorded
 * the time.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "platform/desktop/database.h"
#include "stand_ins/stand_ins.h"
#include "support/game_test.h"

namespace tide {
namespace {

// The stored names, less "data_", by their number of columns. Players' saves depend on them.
using Families = std::vector<std::pair<int, const char*>>;
// The first number is the length of the array behind each name, 0 for a plain value. These make 25
// + 3 plain keys, 4 of the daily shop and 2 * 16 of the skins: 64 in all.
const Families kGlobals{
    {0,
     "play_count volume vib map_index interstitial_count reward_count break_time_count "
     "sub_shop_show purchase_noads purchase_vip_pack purchase_ads_free_pack "
     "purchase_fund_manager purchase_fund_ceo purchase_subscription_vip ticket quilmer_ticket "
     "token quit_unixtime quit_utc shop_daily_day shop_daily_current shop_daily_sec "
     "selected_skin_index "
     "first_tap_complete first_tap_skin"},
    {0, "purchase_unfinished_pack purchase_unfinished_token purchase_granted_tokens"},
    {4, "shop_daily_status"},
    {16, "skin_status skin_token"}};
// Per stage: 64 plain keys, 2 * 3, 5 * 16, 9 * 2, 3 * 11 and 4, which makes 205. A name added here
// changes the totals that the tests assert.
const Families kOfStage{
    {0,
     "money bush stock dust lot position_x position_z drop_worker_add drop_staff_add "
     "focus_vip_customer focus_vip_car focus_drop_richman focus_delivery bush_first_in "
     "stock_first_get stock_first_put stock_first_sell dust_first_get dust_first_destroy "
     "counter_first_lvup site_first_lvup stock_first_get2 stock_first_put2 lot_first_get "
     "lot_first_put lot_first_sell open clear continue complete stage_notice map_transaction "
     "income income_level entrance_status entrance_open_money entrance_output_money "
     "site_status site_open_money site_level_money site_level counter_status "
     "counter_open_money counter_level_money counter_output_money counter_level counter_stock "
     "dust_box_status drive_thru_status drive_thru_open_money drive_thru_level_money "
     "drive_thru_output_money drive_thru_level drive_thru_lot package_status "
     "package_open_money package_level_money package_level package_stock package_box_in_stock "
     "package_lot boost_speed_sec boost_capacity_sec boost_x2_sec"},
    {3, "upgrade_staff_level upgrade_myself_level"},
    {16, "table_status table_open_money table_output_money table_stock table_dust"},
    {2,
     "product_status product_open_money product_level_money product_output_money product_level "
     "product_bush product_stock office_status office_open_money"},
    {11, "fund_normal_get fund_manager_get fund_ceo_get"},
    {4, "map_on_token"}};

std::set<std::string> Keys(const Families& families, const std::string& slot) {
  std::set<std::string> keys;
  for (const auto& [columns, names] : families) {
    std::istringstream words(names);
    for (std::string name; words >> name;) {
      // The slot comes before the column: "table_dust" with 16 columns and slot "[10]" gives
      // data_table_dust[10][0] to data_table_dust[10][15]. Globals pass an empty slot, so their
      // column follows the name directly.
      if (columns == 0) keys.insert(fmt::format("data_{}{}", name, slot));
      for (int i = 0; i < columns; ++i) keys.insert(fmt::format("data_{}{}[{}]", name, slot, i));
    }
  }
  return keys;
}

class SavedData : public GameTest {
 protected:
  // The numbers that have reached the file, under the keys that match a pattern.
  std::map<std::string, double> Stored(const std::string& pattern) {
    std::map<std::string, double> values;
    // The pattern is a GLOB, in which a bracket opens a set of characters. A literal "[" must
    // therefore be written "[[]". The cast lets values stored as integers, reals or texts be
    // compared as one type.
    Database(game.options.data_dir + "/" + App::kPreferencesFile)
        .Run("SELECT key, CAST(value AS REAL) FROM prefs WHERE key GLOB ?", {pattern},
             [&](auto row) { values[std::get<std::string>(row[0])] = std::get<double>(row[1]); });
    return values;
  }
};

TEST_F(SavedData, AFirstStartWritesTheMarkerAndEveryGlobalKey) {
  StartWithoutPlay();
  std::map<std::string, double> expected;
  for (const std::string& key : Keys(kGlobals, "")) expected[key] = 0;
  ASSERT_EQ(expected.size(), 64u);
  expected["data_volume"] = expected["data_vib"] = expected["data_play_count"] = 1;
  expected["data_skin_status[0]"] = 2;
  // The maps are compared whole, so a key too many fails as well as a missing one. Keys that a new
  // player leaves at 0 must be written too.
  EXPECT_EQ(Stored("data_*"), expected);
  EXPECT_EQ(Stored("check")["check"], 1);
}

TEST_F(SavedData, AllKeysOfAStageSurviveARestartUnderTheirNames) {
  std::map<std::string, double> expected;
  PreparedSave save;
  for (const std::string& key : Keys(kOfStage, "[10]")) {
    // Each key gets its own number, from 1 to 205, so two keys swapped in loading or saving would
    // show. The half added to the positions shows that their fraction is kept.
    const int number = static_cast<int>(expected.size()) + 1;
    const bool is_float = key.starts_with("data_position");
    save = is_float ? save.With(key, number + 0.5f) : save.With(key, number);
    expected[key] = number + (is_float ? 0.5 : 0);
  }
  ASSERT_EQ(expected.size(), 205u);
  StartWithoutPlay(save);
  game.Quit();

  StartWithoutPlay();
  EXPECT_EQ(game.Main().data_table_dust[10][15], expected["data_table_dust[10][15]"]);
  // The loaded values stay in memory while their keys are deleted, so whatever comes back into the
  // file was written by the saves below.
  for (const auto& [key, value] : expected) game.Prefs().DeleteKey(key);
  game.Main().SaveData(false, 10);
  game.Step();
  // After SaveData(false, 10) and one step, none of the stage's keys is back. The two matches are
  // data_skin_status[10] and data_skin_token[10], globals whose column happens to be 10.
  EXPECT_THAT(Stored("data_*[[]10]*"), testing::SizeIs(2));  // those of the skins
  game.Main().SaveData(true, 10);
  // With true the save is complete when the call returns. The step then brings it to the file, and
  // the kill makes sure that no orderly quit is needed for it.
  EXPECT_FALSE(game.Main().saveing);
  game.Step();
  game.Kill();
  EXPECT_THAT(Stored("data_*"), testing::IsSupersetOf(expected));
  EXPECT_THAT(Stored("data_*"), testing::SizeIs(64 + 205));
}

TEST_F(SavedData, AnIndexOutOfRangeIsLoggedAndBroughtToTheNearestValidOne) {
  StartWithoutPlay(PreparedSave()
                       .With("data_map_index", 40)
                       .With("data_selected_skin_index", -3)
                       .With("data_counter_level[0]", 99)
                       .With("data_upgrade_staff_level[0][1]", 6));
  MainCode& main = game.Main();
  main.LoadData(0);
  EXPECT_EQ(main.data_map_index, 8);
  EXPECT_EQ(main.data_selected_skin_index, 0);
  EXPECT_EQ(main.data_counter_level[0], 99) << "a balance with more levels may come";
  EXPECT_EQ(main.data_upgrade_staff_level[0][1], 5);
  // The map index, the skin and the staff level are each reported once. The counter level of 99 is
  // left as it is and adds no message.
  EXPECT_EQ(log.Count("out of range"), 3);
}

using TimeAway = GameTest;

TEST_F(TimeAway, EarnsInWholeTensOfSecondsUpToTheCapOnStagesThatWereEntered) {
  game.clock.Set({2040, 1, 1, 12, 0, 0});  // past what 32 bits can count
  // Stage 1 is open but was not entered, as its data_continue is not set, so it must earn nothing
  // below.
  StartWithoutPlay(
      PreparedSave().With("data_open[0]", 2).With("data_continue[0]", 1).With("data_open[1]", 2));
  const int rate = game.Data().GetDataMap_Per10Sec(0, 0);
  // Nothing is paid below 180 seconds. From there the seconds are divided by ten and the rest
  // dropped: 189 gives 18 tens. A clock set back gives 0. Eighty years are 2,522,880,000 seconds,
  // more than a signed 32-bit count holds, and must end at the cap.
  const std::pair<std::chrono::seconds, int> cases[] = {
      {179s, 0},
      {189s, 18 * rate},
      {-1h, 0},
      {24h * 365 * 80, game.Data().GetDataMap_IncomeMax(0, 0)}};
  for (const auto& [away, income] : cases) {
    SCOPED_TRACE(away.count());
    game.Quit();
    game.clock.Advance(away);
    // The income is set back to 0 at each start, so that a case sees its own payment and not the
    // sum of those before.
    StartWithoutPlay(PreparedSave().With("data_income[0]", 0));
    EXPECT_GE(game.Main().passed_sec, 0);
    EXPECT_FALSE(game.Main().IncomeAdd()) << "the start has paid";
    EXPECT_EQ(game.Prefs().GetInt("data_income[0]"), income);
    EXPECT_EQ(game.Main().data_income[1], 0);
  }
}

TEST_F(TimeAway, CountsFromTheSuspendWhenAMinimisedGameIsClosedAndNotFromGarbage) {
  StartWithoutPlay(PreparedSave().With("data_quit_unixtime", "yesterday"));
  // A quit time that is no number counts as none, so there is no absence to pay for.
  EXPECT_FALSE(game.Main().offline_check);
  game.Suspend();
  game.clock.Advance(1h);
  // The quit comes an hour after the suspend. Were it to record the time anew, the absence would
  // come out near 0 and not near 3600.
  game.Quit();
  StartWithoutPlay();
  EXPECT_NEAR(game.Main().offline_sec, 3600, 1);
}

// A stage that was entered, and earns while he is away.
PreparedSave Entered() {
  // Income starts at 0, so what a test reads afterwards is what that start has paid.
  return PreparedSave()
      .With("data_open[0]", 2)
      .With("data_continue[0]", 1)
      .With("data_income[0]", 0);
}

TEST_F(TimeAway, IsCountedInUtcAndASaveOfAnEarlierBuildInLocalTimeIsReadAsSuch) {
  constexpr std::chrono::seconds kFourMinutes = 240s;
  // Only data_quit_unixtime is given, in local seconds, as the earlier build left it. Four minutes
  // are 24 tens of seconds.
  const std::string earlier_quit = std::to_string(game.clock.LocalSeconds() - kFourMinutes.count());
  StartWithoutPlay(Entered().With("data_quit_unixtime", earlier_quit));
  const int rate = game.Data().GetDataMap_Per10Sec(0, 0);
  EXPECT_EQ(game.Main().offline_sec, kFourMinutes.count()) << "an earlier build's local seconds";
  EXPECT_EQ(game.Main().data_income[0], 24 * rate);

  const struct {
    const char* flight;
    // Local time would mislead both ways. Going west, 240 seconds would look like 240 - 3600 and
    // pay nothing; going east, 24 seconds would look like 3624 and pay for an hour. In UTC the
    // first pays 24 tens and the second, below 180 seconds, none.
    std::chrono::seconds zone_shift, away;
  } cases[] = {{"west", -1h, kFourMinutes}, {"east", 1h, 24s}, {"none", 0s, kFourMinutes}};
  for (const auto& [flight, zone_shift, away] : cases) {
    SCOPED_TRACE(flight);
    game.Quit();
    game.clock.MoveZone(zone_shift);
    game.clock.Advance(away);
    StartWithoutPlay(Entered());
    EXPECT_EQ(game.Main().offline_sec, away.count());
    EXPECT_EQ(game.Main().data_income[0], away >= 180s ? 24 * rate : 0);
  }
}

TEST_F(TimeAway, NeverPaysForThePlayThatFollowsAShortAbsence) {
  for (const bool suspended : {false, true}) {
    SCOPED_TRACE(suspended ? "suspended" : "quit");
    StartWithoutPlay(Entered());
    if (suspended) {
      game.Suspend();
      game.clock.Advance(100s);
      game.Resume();
    } else {
      game.Quit();
      game.clock.Advance(100s);
      StartWithoutPlay(Entered());
    }
    // The absence of 100 seconds is too short to pay. If its start were still the recorded time
    // after 230 seconds of play, the next start would find 330 seconds and pay 33 tens.
    game.RunFor(230s);
    game.Kill();
    StartWithoutPlay(Entered());
    EXPECT_FALSE(game.Main().IncomeAdd());
    EXPECT_EQ(game.Main().data_income[0], 0);
    game.Quit();
  }
}

TEST_F(TimeAway, EachSuspendLeavesFourteenRemindersAtNineInTheEvening) {
  constexpr int kDay = 86400;
  game.device.language = "ja";
  StartWithoutPlay();
  // One second before nine the first reminder is due in a second. At nine exactly it goes to the
  // next day, not to a delay of 0.
  const std::pair<CalendarTime, int> cases[] = {{{2025, 6, 1, 20, 59, 59}, 1},
                                                {{2025, 6, 5, 21, 0, 0}, kDay}};
  for (const auto& [now, first_delay] : cases) {
    game.clock.Set(now);
    game.Suspend();
    game.Resume();
    const std::vector<Notification>& reminders = game.GetStandIns().notifications.Kept();
    // Still 14 after the second suspend: the new reminders replace the old ones, and coming back
    // to the game does not remove them.
    ASSERT_EQ(reminders.size(), 14u);
    std::set<std::string> texts;
    for (int day = 0; day < 14; ++day) {
      EXPECT_EQ(reminders[day].fire_time - game.clock.LocalSeconds(), first_delay + day * kDay);
      EXPECT_THAT(reminders[day].text, testing::EndsWith("！"));
      texts.insert(reminders[day].text);
    }
    EXPECT_GT(texts.size(), 1u);
  }
  game.Quit();
  game.Launch();
  EXPECT_EQ(game.GetStandIns().notifications.Kept().size(), 14u);
}

using Wallet = GameTest;

TEST_F(Wallet, SpendsOrdinaryTicketsFirstAndKeepsItsCaps) {
  StartWithoutPlay(PreparedSave().With("data_ticket", 2).With("data_quilmer_ticket", 5));
  MainCode& main = game.Main();
  // The two kinds are counted together, 2 + 5 = 7, so 8 cannot be paid. Taking 3 uses up both
  // ordinary tickets and then one of the other kind, which leaves 0 and 4.
  EXPECT_FALSE(main.CheckRemoveTicket(8));
  main.RemoveTicket(3);
  EXPECT_EQ(std::pair(main.data_ticket, main.data_quilmer_ticket), std::pair(0, 4));

  main.AddTicket(99990, false);
  main.AppPurchaaseBuy(DataCode::PRODUCT_VIP_PACK);
  EXPECT_EQ(game.Prefs().GetInt("data_ticket"), 99999);
  EXPECT_TRUE(main.CheckEveryTimeNoAds() && main.CheckEveryTimeSpeed());
}

TEST_F(Wallet, AdsPastTheHundredthAreCountedButNotAttributed) {
  StartWithoutPlay(PreparedSave().With("data_play_count", 50).With("data_interstitial_count", 99));
  // The count goes from 99 to 100 and then 101. The 100th is sent to both services, the 101st to
  // the game analytics alone.
  game.Main().StartInterstitial();
  game.Main().StartInterstitial();
  const EventLog& events = game.GetStandIns().events;
  EXPECT_EQ(events.Names(GameAnalyticsStandIn::kName).back(),
            "watch_interstitial_count:count_no_101");
  EXPECT_THAT(events.Names(AttributionStandIn::kName),
              testing::ElementsAre("show_interstitial_100"));
}

}  // namespace
}  // namespace tide
