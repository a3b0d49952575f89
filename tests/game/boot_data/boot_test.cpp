/*
 * Starts the game against a local data server and checks how the balance document is fetched,
 * validated and applied. The Boot fixture sends whatever reply a test puts in place, usually the
 * real document with a few cells patched. A bad reply must lead to the ConnectError view with the
 * save untouched, and a retry with a good one must reach the game. Replies can also be held back,
 * to test the time limit and a suspension during the download. The last tests need no game: they
 * read documents straight into DataCode, or compare the variants the data host builds.
 */
#include <gmock/gmock.h>

#include <future>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/ui/text.h"
#include "game/boot_data/balance_document.h"
#include "game/play/game_code.h"
#include "stand_ins/hosts/data_host.h"
#include "stand_ins/stand_ins.h"
#include "support/game_test.h"

namespace tide {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The usual balance document, patched.
std::string Patched(const json& changes) {
  // Replacing or removing a member that does not exist makes patch() throw, so a mistyped path
  // cannot go unnoticed.
  return json::parse(MakeBalanceDocument(AssetPath("balance"), "def")).patch(changes).dump();
}

// With the member at a JSON pointer changed or taken out.
std::string DocumentWith(const std::string& path, const std::optional<json>& value) {
  // A removal takes no value, so the 0 is mere filler that the patch ignores. A JSON null is a
  // value, not a missing one, and replaces the member.
  const json change{
      {"op", value ? "replace" : "remove"}, {"path", path}, {"value", value.value_or(0)}};
  return Patched(json::array({change}));
}

// With these cells, by their JSON pointers, given new texts.
std::string DocumentWithCells(std::initializer_list<std::pair<const char*, const char*>> cells) {
  json changes = json::array();
  for (const auto& [path, text] : cells) {
    changes.push_back({{"op", "replace"}, {"path", path}, {"value", text}});
  }
  return Patched(changes);
}

// The data host is someone else's server.
class Boot : public GameTest {
 protected:
  Boot() {
    server.Get("/.*", [this](const LocalServer::Request& request) {
      // Waits before taking the lock, so Serve and Target still work while a reply is held back. A
      // default-made future is not valid and skips the wait, and the limit keeps a forgotten
      // promise from blocking the server for good.
      if (stall.valid()) stall.wait_for(20s);
      const std::scoped_lock lock(mutex);
      target = request.target;
      return reply;
    });
    server.Start();
    game.options.settings.config.hosts.data = server.Authority();
    game.options.settings.trusted_pem = server.CertificatePem();
  }

  // Holds for every request from now on, so call it before the tap or launch that causes the
  // request.
  void Serve(const LocalServer::Reply& next) {
    const std::scoped_lock lock(mutex);
    reply = next;
  }

  // Returns a copy made under the lock, as the handler may write the target at the same time.
  std::string Target() {
    const std::scoped_lock lock(mutex);
    return target;
  }

  // False means that the view did not turn up within the limit; some tests count on that to show
  // that something comes no sooner.
  bool Shows(const char* view, GameDriver::Duration limit = 1s) {
    return game.RunUntil([&] { return game.GetWorld().Find(view) != nullptr; }, limit);
  }

  std::vector<std::string> Events(const char* sdk) { return game.GetStandIns().events.Names(sdk); }

  // Starts on `save`, and is suspended for `away` while the balance is on its way; then the
  // balance comes, and the stage is played.
  void SuspendWhileTheBalanceIsOnItsWay(const PreparedSave& save, std::chrono::seconds away) {
    // Should an ASSERT below return early, the promise is destroyed, which also makes the future
    // ready and lets the handler go on.
    std::promise<void> answer;
    stall = answer.get_future();
    LaunchWithoutPlay(save);
    // In this scene the balance is being fetched, and the handler is holding it back.
    ASSERT_TRUE(game.RunUntilScene("resource"));
    game.Suspend();
    game.clock.Advance(away);
    game.Resume();
    // Released only after the resume, so the whole absence falls before the reply.
    answer.set_value();
    ASSERT_TRUE(game.RunUntilScene("game"));
  }

  // Stands before reply, which is initialized from it.
  const LocalServer::Reply good{MakeBalanceDocument(AssetPath("balance"), "def")};
  std::mutex mutex;
  LocalServer::Reply reply = good;
  std::string target;
  std::shared_future<void> stall;
  // Last, so that it is destroyed before the mutex, the reply and the future its handler uses.
  LocalServer server;
};

TEST_F(Boot, EachStartIsCountedAndAsksForItsVariant) {
  game.options.settings.stand_ins.config_name = "test_2";
  StartWithoutPlay();
  EXPECT_THAT(Target(), HasSubstr("/tide_mart/data_v5_coral_keeper_test_2.json?t=2025060112000"));
  EXPECT_EQ(log.Count("========> StageIndex:"), 9);
  game.Quit();

  // There is no variant for this name, so the default document is asked for and test_name:def is
  // reported.
  game.options.settings.stand_ins.config_name = "test_3";
  StartWithoutPlay(PreparedSave().With("data_break_time_count", 6));
  EXPECT_THAT(Target(), HasSubstr("_def.json"));
  EXPECT_EQ(game.Main().break_time, game.Data().BREAK_TIME2);
  // The list spans both starts: dl_version is sent by the first alone, while the stage and test
  // name come with each.
  EXPECT_THAT(
      Events(GameAnalyticsStandIn::kName),
      ElementsAre("dl_version:" + game.options.settings.config.version, "game_start:stage_no_0",
                  "test_name:test_2", "game_start:stage_no_1", "test_name:def"));
  EXPECT_THAT(Events(AttributionStandIn::kName), ElementsAre("start_1", "start_2"));
}

TEST_F(Boot, ARemoteConfigurationThatNeverComesIsWaitedForTenSeconds) {
  game.options.settings.stand_ins.config_name = "test_1";
  LaunchWithoutPlay();
  game.GetWorld().LoadScene("resource");  // past the launcher, which starts the SDK
  EXPECT_FALSE(Shows("ConnectNow", 9.9s));
  EXPECT_TRUE(game.RunUntilScene("game", 1s));
  EXPECT_EQ(game.Main().config_name, "def");
}

TEST_F(Boot, EachBadReplyEndsInTheErrorViewAndARetryMendsIt) {
  // Each reply is spoilt in one respect. The third, for instance, is still valid JSON, as 5 << 20
  // adds 5,242,880 spaces after the document, so only its length can be the reason.
  const std::pair<LocalServer::Reply, const char*> cases[] = {
      {{good.body, 500}, "HTTP status 500"},
      {{good.body.substr(0, good.body.size() / 2)}, "not JSON"},
      {{good.body + std::string(5 << 20, ' ')}, "longer than"},
      {{"[]"}, "no member dataPac_map"},
      {{DocumentWith("/dataPac_map/element63", std::nullopt)}, "no member element63"},
      {{DocumentWith("/dataPac_site/element2/UnlockMoney", 5)}, "UnlockMoney is not a text"},
      {{DocumentWith("/dataPac_map/element0/Name", "a \"b\"")}, "not JSON"},
      {{DocumentWith("/game_mode0", "one")}, "game_mode0 is not"}};
  // The first download has to fail as well, since the loop begins with a tap on the retry button.
  Serve({"", 404});
  LaunchWithoutPlay(PreparedSave().With("data_money[0]", 321).With("data_play_count", 4));
  ASSERT_TRUE(Shows("ConnectError", 5s));
  for (const auto& [bad, reason] : cases) {
    // "not JSON" is the reason in two cases, so the count is compared with the one before the
    // retry.
    const int logged = log.Count(reason);
    Serve(bad);
    game.TapWhenReady("btn_retry");
    // Seeing this view first proves that a new attempt began; otherwise the old error view could
    // satisfy the next check.
    EXPECT_TRUE(Shows("ConnectNow"));
    ASSERT_TRUE(Shows("ConnectError")) << reason;
    EXPECT_EQ(log.Count(reason), logged + 1) << reason;
  }
  // Seven failed retries do not count as plays; the one that succeeds raises 4 to 5.
  EXPECT_EQ(game.Prefs().GetInt("data_play_count"), 4);

  Serve(good);
  game.TapWhenReady("btn_retry");
  ASSERT_TRUE(game.RunUntilScene("game"));
  EXPECT_EQ(game.Main().data_money[0], 321);
  EXPECT_EQ(game.Prefs().GetInt("data_play_count"), 5);
}

TEST_F(Boot, AReplyIsLoggedOnOneLineWhateverItHolds) {
  // Shaped like a log line of its own, so a line break written out raw would make it look like a
  // genuine entry.
  const std::string forged = "2026-01-01 00:00:00.000 error: forged";
  Serve({"[]\r\n" + forged});
  LaunchWithoutPlay();
  ASSERT_TRUE(Shows("ConnectError", 5s));
  const std::string logged = ReadFile(game.options.data_dir + "/tidemart.log");
  EXPECT_THAT(logged, HasSubstr(" info: []\\r\\n" + forged + "\n"));
  EXPECT_THAT(logged, Not(HasSubstr("\n" + forged)));
}

// Each of these cells is read by play, on some stage at some level, and cannot be.
TEST_F(Boot, ACellThatPlayCannotReadFailsTheDownloadAndLeavesTheSaveAlone) {
  // The text is a std::string because one case builds it at run time.
  struct BadCell {
    const char* path;
    std::string text;
    const char* reason;
  };
  // Each reason names table, row and cell, with the row number equal to the one in elementN. The
  // last text is one character over the limit, which the expected message puts at 25, so 24 still
  // fit.
  const BadCell cases[] = {
      {"/dataPac_table/element1/Chair", "-2", "dataPac_table, row 1, cell Chair: -2 is not within"},
      {"/dataPac_entrance/element5/UnlockMoney", "abc",
       "dataPac_entrance, row 5, cell UnlockMoney"},
      {"/dataPac_map/element8/HaveType", "9", "dataPac_map, row 8, cell HaveType"},
      // The first stage's last table, whose slot only that stage's own lookups read.
      {"/dataPac_table/element4/TableIndex", "16", "dataPac_table, row 4, cell TableIndex"},
      // A row that has lost its stage, which the lookups of later stages' offices pass.
      {"/dataPac_office/element3/MapIndex", "", "dataPac_office, row 3, cell MapIndex"},
      {"/dataPac_map/element2/FundCEOParams", "5,680,5", "dataPac_map, row 2, cell FundCEOParams"},
      {"/dataPac_map/element0/IncomeMax", "300,600,,2500", "dataPac_map, row 0, cell IncomeMax"},
      // The counter has a hired hand at its third level.
      {"/dataPac_counter/element6/LevelWorkSpeeds", "600,600",
       "dataPac_counter, row 6, cell LevelWorkSpeeds"},
      {"/dataPac_site/element0/LevelWorkerNums", "0,1,2,3",
       "dataPac_site, row 0, cell LevelWorkerNums"},
      {"/dataPac_product/element17/LevelStocks", "12,16",
       "dataPac_product, row 17, cell LevelStocks"},
      {"/dataPac_upgrade/element12/SubParam1", "6,x,18", "dataPac_upgrade, row 12, cell SubParam1"},
      {"/dataPac_upgrade/element107/SpeedParam", "fast",
       "dataPac_upgrade, row 107, cell SpeedParam"},
      // More than a banner holds, on the last stage in play.
      {"/dataPac_map/element8/Name", std::string(DataCode::STAGE_NAME_LENGTH_MAX + 1, 'W'),
       "dataPac_map, row 8, cell Name: a text of 25 characters"},
  };
  Serve({"", 404});
  LaunchWithoutPlay(PreparedSave().With("data_money[3]", 654).With("data_play_count", 2));
  ASSERT_TRUE(Shows("ConnectError", 5s));
  for (const BadCell& bad : cases) {
    const int errors = log.Count("***** error");
    Serve({DocumentWithCells({{bad.path, bad.text.c_str()}})});
    game.TapWhenReady("btn_retry");
    EXPECT_TRUE(Shows("ConnectNow")) << bad.path;
    ASSERT_TRUE(Shows("ConnectError")) << bad.path;
    EXPECT_EQ(log.Count("***** error"), errors + 1) << bad.path;
    // No two cases share a reason, so a plain count of one will do here.
    EXPECT_EQ(log.Count(bad.reason), 1) << bad.path;
  }
  EXPECT_EQ(log.Count("***** success"), 0);
  // Neither the play count nor the money may change while every download so far has failed.
  EXPECT_EQ(game.Prefs().GetInt("data_play_count"), 2);
  EXPECT_EQ(game.Prefs().GetInt("data_money[3]"), 654);

  Serve(good);
  game.TapWhenReady("btn_retry");
  EXPECT_TRUE(game.RunUntilScene("game"));
}

// The designer's business: values that play can use, however odd, and cells that it never reads.
TEST_F(Boot, OddValuesAndCellsThatPlayNeverReadsStillLoad) {
  std::string full_name;  // as many characters as a banner holds, of three bytes each
  while (full_name.size() < 3 * DataCode::STAGE_NAME_LENGTH_MAX) full_name += "海辺の店";
  Serve({DocumentWithCells({
      {"/dataPac_map/element0/Name", full_name.c_str()},
      {"/dataPac_map/element0/HaveType", "8"},
      {"/dataPac_table/element0/Chair", " 4 "},
      {"/dataPac_entrance/element0/UnlockMoney", "0"},
      {"/dataPac_counter/element0/KeepStock", "lots"},  // no one reads these two
      {"/dataPac_product/element0/LevelUpTypes", "?"},
      {"/dataPac_upgrade/element6/SubParam1", "none"},  // staff sell no meals
      // The last level has no next one to pay for, and there is no hand at the first.
      {"/dataPac_counter/element0/LevelUpMoneys", "25,200,MAX"},
      {"/dataPac_counter/element0/LevelWorkSpeeds", ",600,250"},
      {"/dataPac_map/element9/HaveType", "x"},     // a stage that is not played
      {"/dataPac_table/element255/MapIndex", ""},  // a row that no stage has
  })});
  game.Start();
  game.RunFor(3s);
  EXPECT_EQ(game.Data().GetDataMap_HaveType(0), 8);
  // The cell holds " 4 ", so blanks around a number do no harm.
  EXPECT_EQ(game.Data().GetDataTable_Chair(0), 4);
  EXPECT_EQ(game.Get<GameCode>("GameCode").objectUIStageBase->Get<Text>("base/tmp").GetText(),
            full_name);
}

TEST_F(Boot, AnUntrustedOrUnreachableHostEndsInTheErrorView) {
  // Without the certificate the local server is a stranger to the game. The second host is a port
  // where nobody is expected to listen.
  game.options.settings.trusted_pem.clear();
  for (const std::string& host : {server.Authority(), std::string("127.0.0.1:1")}) {
    game.options.settings.config.hosts.data = host;
    LaunchWithoutPlay();
    EXPECT_TRUE(Shows("ConnectError", 5s)) << host;
    game.Quit();
  }
  EXPECT_EQ(log.Count("***** error:exception"), 2);
  // The handler never ran: the connection was given up before any request was sent.
  EXPECT_EQ(Target(), "");
}

TEST_F(Boot, ASilentHostIsGivenNinetySeconds) {
  std::promise<void> answer;
  stall = answer.get_future();
  LaunchWithoutPlay();
  ASSERT_TRUE(game.RunUntilScene("resource"));
  // Set to zero while the reply is held back, and restored before the retry, whose reply has to
  // arrive.
  const auto patience = std::exchange(game.io_patience, 0ms);
  // With the next line this places the error view between 89.9 and 90.9 seconds.
  EXPECT_FALSE(Shows("ConnectError", 89.9s));
  EXPECT_TRUE(Shows("ConnectError"));
  EXPECT_EQ(log.Count("TimeOut"), 1);

  answer.set_value();
  game.io_patience = patience;
  game.TapWhenReady("btn_retry");
  EXPECT_TRUE(game.RunUntilScene("game"));
}

TEST_F(Boot, AnAbsenceIsPaidInFullThoughTheGameIsSuspendedWhileTheBalanceIsOnItsWay) {
  constexpr std::chrono::seconds kAway = 200s;
  SuspendWhileTheBalanceIsOnItsWay(
      PreparedSave()
          .With("data_open[0]", 2)
          .With("data_continue[0]", 1)
          .With("data_income[0]", 0)
          .With("data_quit_utc", 1)
          .With("data_quit_unixtime", std::to_string(game.clock.UtcSeconds() - kAway.count())),
      10s);
  // The save was left 200 s ago and the suspension adds 10 s: 210 s make 21 spans of ten seconds,
  // each paid at the stage's rate. The income starts at 0, so nothing else is in the sum.
  EXPECT_EQ(game.Main().data_income[0], 21 * game.Data().GetDataMap_Per10Sec(0, 0));
}

TEST_F(Boot, ASuspendWhileTheBalanceIsOnItsWayTakesTheAbsenceOnceOffTheDailyWait) {
  constexpr int kWait = 1000;
  SuspendWhileTheBalanceIsOnItsWay(
      PreparedSave()
          .With("data_shop_daily_current", 1)
          .With("data_shop_daily_sec", kWait)
          .With("data_quit_utc", 1)
          .With("data_quit_unixtime", std::to_string(game.clock.UtcSeconds() - 200)),
      10s);
  // Brings the remaining wait up to date before it is read.
  game.Main().CountDailyWait();
  // 1000 - 200 - 10 leaves 790, give or take two seconds. Taking the 200 s off twice would leave
  // 590.
  EXPECT_NEAR(game.Main().data_shop_daily_sec, kWait - 210, 2);
}

TEST(BalanceCells, AreDecodedOnEachCallAndAnErrorNamesItsPlace) {
  DataCode data;
  // Loads the whole document anew into the same data, with one cell changed.
  const auto read = [&](const char* path, const json& cell) {
    ReadBalanceDocument(DocumentWith(path, cell), data);
  };
  // Rows of stages that are not played, which the document may leave as it likes.
  read("/dataPac_counter/element40/LevelWorkSpeeds", "1500,750");
  // Level 1 is the second entry, 750 thousandths. The value is exact in binary, so the plain
  // comparison holds.
  EXPECT_EQ(data.GetDataCounter_LevelWorkSpeeds(40, 1), 0.75f);
  // The list has two entries, so level 2 lies past its end. Loading did not object; the call does.
  EXPECT_THAT([&] { data.GetDataCounter_LevelWorkSpeeds(40, 2); },
              ThrowsMessage<DataError>(HasSubstr("dataPac_counter, row 40, cell LevelWorkSpeeds")));
  EXPECT_THROW(data.GetDataCounter_LevelWorkSpeeds(40, -1), DataError);
  EXPECT_THROW(data.GetDataCounter_UnlockMoney(64), DataError);
  // A null cell reads as -1 instead of failing.
  read("/dataPac_map/element1/TutorialZoom", nullptr);
  EXPECT_EQ(data.GetDataMap_TutorialZoom(1), -1);
  read("/dataPac_map/element20/HaveType", "9");
  EXPECT_THROW(data.GetDataMap_HaveType(20), DataError);
  read("/dataPac_table/element200/Chair", "5");
  EXPECT_THROW(data.GetDataTable_Chair(200), DataError);
  // A single value outside the tables, which reading the document turns into a field, again in
  // thousandths.
  read("/car_base_speed", "2500");
  EXPECT_EQ(data.CAR_BASE_SPEED, 2.5f);
}

TEST(DataHost, AVariantChangesOnlyWhatItsSheetLists) {
  const auto document = [](const char* variant) {
    return json::parse(MakeBalanceDocument(AssetPath("balance"), variant));
  };
  for (const char* variant : {"test_1", "test_2"}) {
    // The diff is a JSON patch from the default to the variant: a member that only one of them had
    // would show up as an add or a remove.
    const json changes = json::diff(document("def"), document(variant));
    EXPECT_FALSE(changes.empty());
    for (const json& change : changes) EXPECT_EQ(change["op"], "replace");
  }
}

}  // namespace
}  // namespace tide
