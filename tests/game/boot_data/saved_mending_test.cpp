// Saves that no play can make: edited by hand, or damaged. The game plays on from the nearest
// values that play can reach, and says so once.

#include "game/play/play_ui_test.h"
#include "game/shop_floor/facilities/all_facilities.h"

namespace tide {
namespace {

constexpr int kOpen = UnlockableFacility::STATUS_OPEN;

// The first stage as far as its packing station, entered before.
PreparedSave OpenShop() {
  PreparedSave save = PreparedSave().With("data_continue[0]", 1);
  for (const char* facility :
       {"entrance_status[0]", "table_status[0][0]", "product_status[0][0]", "site_status[0]",
        "counter_status[0]", "drive_thru_status[0]", "package_status[0]"}) {
    save = save.With(std::string("data_") + facility, kOpen);
  }
  return save;
}

class SavedMending : public PlayUiTest {
 protected:
  // The phrase stops before the reason, so it counts both "out of range" and "no number" messages
  // about the key.
  int Told(std::string_view key) { return log.Count(fmt::format("the saved {} is", key)); }
  Vec3 Start() { return game.Get("MyselfStartPosition").Position(); }
  Vec3 Where() { return Myself().Owner().Position(); }
};

TEST_F(SavedMending, AmountsBeyondReachArePlayedFromTheirRangeAndToldOnce) {
  struct Case {
    const char* key;
    int saved;
    int mended;
  };
  // The real length is known only from the balance of a running game, so the table holds this mark
  // and the check below puts the length in its place. No case is mended to -1, so the mark cannot
  // be mistaken for a value.
  constexpr int kLongestBoost = -1;  // the most seconds that the balance sells a boost for
  const Case cases[] = {{"data_money[0]", std::numeric_limits<int>::min(), 0},
                        {"data_money[0]", DataCode::MONEY_MAX + 1, DataCode::MONEY_MAX},
                        {"data_ticket", 123'456, DataCode::TICKET_MAX},
                        {"data_token", -5, 0},
                        {"data_bush[0]", 33, MyselfCode::BUSH_MAX},
                        {"data_stock[0]", -2, 0},
                        {"data_counter_stock[0]", 51, CounterCode::SUPPLY_MAX},
                        {"data_drive_thru_lot[0]", -1, 0},
                        {"data_package_box_in_stock[0]", 5, PackageCode::BOX_IN_STOCK_MAX},
                        {"data_table_dust[0][0]", -3, 0},
                        {"data_counter_output_money[0]", -100, 0},
                        {"data_site_level[0]", -1, 0},
                        {"data_boost_x2_sec[0]", std::numeric_limits<int>::max(), kLongestBoost},
                        {"data_boost_capacity_sec[0]", 100'000, kLongestBoost},
                        {"data_boost_speed_sec[0]", -30, 0}};
  for (const auto& [key, saved, mended] : cases) {
    SCOPED_TRACE(key);
    // The log runs on through all the cases and a key such as data_money[0] comes up twice, so
    // messages are counted from here and not from zero.
    const int told = Told(key);
    Enter(OpenShop().With(key, saved));
    // The value was already mended on entering. Loading the stage again must not report it a
    // second time.
    game.Main().LoadData(0);  // as each scene does
    EXPECT_EQ(Told(key), told + 1);
    // Both saves are needed, as the table mixes keys of the stage with global ones such as
    // data_ticket and data_token.
    game.Main().SaveData(true, 0);
    game.Main().SaveSuperData();
    EXPECT_EQ(game.Prefs().GetInt(key),
              mended == kLongestBoost ? game.Data().LongestBoost() : mended);
    game.Quit();
  }
  // One message per case in total: nothing else in the prepared shop is taken for damaged.
  EXPECT_EQ(log.Count("out of range"), std::ssize(cases));

  // The cases above look at what is stored. This start looks at what play does with mended values:
  // the facilities' own counts, the running boost and the money on the screen.
  Enter(OpenShop()
            .With("data_money[0]", -1)
            .With("data_counter_stock[0]", -4)
            .With("data_package_lot[0]", 60)
            .With("data_boost_x2_sec[0]", std::numeric_limits<int>::max()));
  EXPECT_EQ(Play().Money(), 0);
  // The timer is already running down by the time it is read, hence the tolerance of a second.
  EXPECT_NEAR(Myself().drop_x2_equipment_timer, game.Data().LongestBoost(), 1);
  EXPECT_EQ(Play().objectCounter->stock.count, 0);
  EXPECT_EQ(Play().objectPackage->lot.count, PackageCode::LOT_MAX);
  EXPECT_EQ(Play().objectUIMoneyBase->Get<Text>("base/tmp").GetText(), "0");
}

// The value column has no type of its own, so a tool may leave a number as a text or a real.
TEST_F(SavedMending, ANumberStoredAsATextOrARealIsReadAsItsNumber) {
  struct Case {
    const char* key;
    PreparedSave::Value saved;
    int read;
    const char* told;  // or nothing
  };
  // A fraction is cut off, so 4321.9 is read as 4321. A number too large for an int, such as
  // 5000000000, stops at the maximum instead of wrapping round. The whole text must be a number:
  // "4321 tickets" gives 0, not 4321, while a leading space does no harm.
  const Case cases[] = {
      {"data_money[0]", std::string("4321"), 4321, nullptr},
      {"data_money[0]", 4321.0f, 4321, nullptr},
      {"data_money[0]", std::string(" 4321"), 4321, nullptr},
      {"data_money[0]", std::string("4321.9"), 4321, nullptr},
      {"data_counter_output_money[0]", std::string("1e3"), 1000, nullptr},
      {"data_ticket", std::string("12"), 12, nullptr},
      {"data_money[0]", std::string("999999999.5"), DataCode::MONEY_MAX, "out of range"},
      {"data_money[0]", std::string("5000000000"), DataCode::MONEY_MAX, "out of range"},
      {"data_money[0]", std::string("abc"), 0, "no number"},
      {"data_ticket", std::string("4321 tickets"), 0, "no number"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [key, saved, read, told] = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    const int told_before = Told(key);
    // Where no message is expected, messages about any saved value are counted, so a harmless form
    // of a number must pass without a word about this key or another.
    const int kind_before = log.Count(told ? told : "the saved");
    Enter(OpenShop().With(key, saved));
    game.Main().LoadData(0);  // as each scene does
    EXPECT_EQ(Told(key), told_before + (told ? 1 : 0));
    EXPECT_EQ(log.Count(told ? told : "the saved"), kind_before + (told ? 1 : 0));
    game.Main().SaveData(true, 0);
    game.Main().SaveSuperData();
    game.Prefs().Save();
    // The default of -1 tells a key that is missing from one that was saved as 0.
    EXPECT_EQ(game.Prefs().GetInt(key, -1), read);
    EXPECT_TRUE(game.Prefs().HoldsNumber(key)) << "the save heals";
    game.Quit();
  }

  // The same texts as play sees them: the money arrives in the game and on the screen, and the
  // volume keeps its fraction.
  Enter(OpenShop()
            .With("data_money[0]", std::string("4321"))
            .With("data_volume", std::string("0.5")));
  EXPECT_EQ(Play().Money(), 4321);
  EXPECT_EQ(Play().objectUIMoneyBase->Get<Text>("base/tmp").GetText(), UtilityCode::Num2Str(4321));
  EXPECT_EQ(game.Main().data_volume, 0.5f);
}

// Taken for a first run, it would start the tickets, the looks and the rest afresh over the save.
TEST_F(SavedMending, AFirstRunMarkerThatIsNoNumberKeepsTheSave) {
  Enter(OpenShop().With("check", std::string("yes")).With("data_ticket", 55));
  EXPECT_EQ(game.Main().data_ticket, 55);
  EXPECT_EQ(log.Count("the saved check is no number"), 1);
  game.Prefs().Save();
  EXPECT_EQ(game.Prefs().GetInt("check"), 1) << "the save heals";
}

TEST_F(SavedMending, APlaceOffTheStageStartsAtTheEntrance) {
  // Inside the shop, far away, and in the street and the sea just beyond the walls.
  const struct {
    // The second number is the z of the place, as the height is not saved. 3e38 is still a finite
    // float, close to the largest of about 3.4e38, but squaring it for a distance gives infinity.
    Vec2 saved;
    bool kept;
  } cases[] = {{{0, 1}, true},      {{3e38f, 1}, false}, {{-1000, 1}, false},
               {{-30, -25}, false}, {{0, 40}, false},    {{-26, 0}, false}};
  int told = 0;
  for (const auto& [saved, kept] : cases) {
    SCOPED_TRACE(testing::Message() << saved.x << ", " << saved.y);
    Enter(OpenShop().With("data_position_x[0]", saved.x).With("data_position_z[0]", saved.y));
    // One bad coordinate gives up both: {-1000, 1} starts at the entrance's x and z, and does not
    // keep its z of 1.
    const Vec2 expected = kept ? saved : Vec2(Start().x, Start().z);
    EXPECT_NEAR(Where().x, expected.x, 0.01f);
    EXPECT_NEAR(Where().z, expected.y, 0.01f);
    // The log is not cleared between cases, so the expected total grows by one with each refused
    // place, to five at the end.
    EXPECT_EQ(log.Count("off the stage"), told += kept ? 0 : 1);
    EXPECT_EQ(game.Main().data_position_x[0], Where().x) << "the save heals";
    EXPECT_TRUE(Steer());
    game.Quit();
  }
}

// Another balance may have fewer levels for a while. Play reads such a balance at its top, and
// the level is all there again when the usual balance returns.
TEST_F(SavedMending, ABalanceWithFewerLevelsLeavesTheSavedLevelAlone) {
  using SiteTable = decltype(DataCode::DATA_SITE_TABLE);
  const PreparedSave save = OpenShop().With("data_site_level[0]", 2);
  // Not Enter, which would go on into play: the balance has to be cut after the scene has loaded
  // and before play starts to use it.
  game.Launch(save);
  ASSERT_TRUE(game.RunUntilScene("game"));
  DataCode& data = game.Data();
  const int usual_workers = data.GetDataSite_LevelWorkerNums(0, 2);
  const int fewer_workers = data.GetDataSite_LevelWorkerNums(0, 1);
  // Without a difference between the two levels the worker counts below would prove nothing.
  ASSERT_NE(usual_workers, fewer_workers);
  for (const SiteTable::Cell cell :
       {SiteTable::Cell("LevelUpMoneys"), SiteTable::Cell("LevelUpTypes"),
        SiteTable::Cell("LevelWorkerNums")}) {
    const std::string list = data.DATA_SITE_TABLE.Text(0, cell);
    // Cuts the list before its second comma, so "a,b,c" becomes "a,b". All three lists of the site
    // are cut alike to keep their lengths equal.
    data.DATA_SITE_TABLE.Store(0, cell.index, list.substr(0, list.find(',', list.find(',') + 1)));
  }
  // This is the number of levels, not the last index. With two entries left the top level is 1,
  // and the saved level of 2 lies just past it.
  ASSERT_EQ(data.GetDataSite_MaxLevelIndex(0), 2);
  ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
  EXPECT_EQ(Play().objectSite->TableLevel(), 1);
  EXPECT_FALSE(Play().objectSite->CanLevelUp());
  EXPECT_TRUE(game.RunUntil([&] { return Play().CheckWorkerAgentNum() == fewer_workers; }));

  // The cut was made in the memory of the running game alone, so a restart brings the full lists
  // back. The saved 2 must have come through the shorter balance unchanged and without a message.
  game.Restart();
  ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
  EXPECT_EQ(game.Main().data_site_level[0], 2);
  EXPECT_EQ(Play().objectSite->TableLevel(), 2);
  EXPECT_TRUE(game.RunUntil([&] { return Play().CheckWorkerAgentNum() == usual_workers; }));
  EXPECT_EQ(log.Count("out of range"), 0);
}

// Each levelled facility works as at the top of its list, and none reads past that top.
TEST_F(SavedMending, EveryFacilityAtALevelAboveItsListWorksAsAtItsTop) {
  constexpr int kFarLevel = 99;
  constexpr int kGoods = 10;
  // Every station starts with goods at hand and the first sales are marked as made, so that
  // sellers, machine and packer can work from the start and none waits for another or for the
  // player.
  PreparedSave save = OpenShop()
                          .With("data_table_status[0][1]", kOpen)
                          .With("data_stock_first_sell[0]", CounterCode::kTutorialCustomers)
                          .With("data_lot_first_sell[0]", 1)
                          .With("data_counter_stock[0]", kGoods)
                          .With("data_product_bush[0][0]", kGoods)
                          .With("data_package_stock[0]", kGoods)
                          .With("data_drive_thru_lot[0]", kGoods);
  for (const char* level : {"counter_level[0]", "drive_thru_level[0]", "package_level[0]",
                            "product_level[0][0]", "site_level[0]"}) {
    save = save.With(std::string("data_") + level, kFarLevel);
  }
  Enter(save);
  GameCode& play = Play();
  const int top_workers =
      game.Data().GetDataSite_LevelWorkerNums(0, game.Data().GetDataSite_MaxLevelIndex(0) - 1);
  // Sellers and packer show their work by falling below the 10 goods they began with, the machine
  // by a first product made from its full bush. The conditions are waited for one after another,
  // each for up to 60 seconds, in the same running shop.
  const std::pair<const char*, std::function<bool()>> work[] = {
      {"the counter's seller sells", [&] { return play.objectCounter->stock.count < kGoods; }},
      {"the machine makes goods", [&] { return play.objectProduct[0]->stock.count > 0; }},
      {"the packer packs", [&] { return play.objectPackage->stock.count < kGoods; }},
      {"the drive-thru's seller sells", [&] { return play.objectDriveThru->lot.count < kGoods; }},
      {"the site has its most workers", [&] { return play.CheckWorkerAgentNum() == top_workers; }},
  };
  for (const auto& [what, done] : work) EXPECT_TRUE(game.RunUntil(done, 60s)) << what;
  EXPECT_EQ(game.Main().data_counter_level[0], kFarLevel) << "the saved level stays";
}

TEST_F(SavedMending, AnUpgradeAboveTheTopOfASmallerBalanceIsReadAtThatTop) {
  using UpgradeTable = decltype(DataCode::DATA_UPGRADE_TABLE);
  game.Launch(OpenShop()
                  .With("data_upgrade_myself_level[0][0]", 4)
                  .With("data_upgrade_staff_level[0][2]", 4));
  ASSERT_TRUE(game.RunUntilScene("game"));
  DataCode& data = game.Data();
  for (int row = 0; row < DataCode::UPGRADE_MAX; ++row) {
    if (data.DATA_UPGRADE_TABLE.IntOr(row, "MapIndex", -1) == 0 &&
        data.DATA_UPGRADE_TABLE.IntOr(row, "Level", -1) > 2) {
      // Moves the first map's rows above level 2 to map 50, so that a search for this map no
      // longer meets them. Its highest level is then 2, while the save holds 4. A row without a
      // number reads as -1 and is left alone.
      data.DATA_UPGRADE_TABLE.Store(row, UpgradeTable::Cell("MapIndex").index, "50");
    }
  }
  ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
  for (const auto& [type, row] : {std::pair{"MYSELF", Play().MyselfRow(GameCode::MYSELF_SPEED)},
                                  std::pair{"STAFF", Play().StaffRow(GameCode::STAFF_ADD)}}) {
    SCOPED_TRACE(type);
    // The type is checked along with the level, since a search that runs past its own rows could
    // end on a row of another type that also has level 2.
    EXPECT_EQ(data.GetDataUpgrade_Type(row), type);
    EXPECT_EQ(data.GetDataUpgrade_Level(row), 2);
  }
  // The staff come into the shop over time, so their number is waited for. It has to match the row
  // of level 2, not the saved level.
  EXPECT_TRUE(game.RunUntil([&] {
    return Play().CheckStaffAgentNum() ==
           data.GetDataUpgrade_SubParam0(Play().StaffRow(GameCode::STAFF_ADD));
  }));
}

}  // namespace
}  // namespace tide
