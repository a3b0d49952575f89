/*
 * Follows goods through the packing station and the drive-thru: goods become boxes, four boxes
 * become a lot, the cart carries lots over, and cars pay for them. The tests start from LotShop,
 * which has both facilities open, and add stock, levels or tutorial values to it. Where a test
 * needs its own balance, LaunchWith changes the tables between the loading of the scene and the
 * first work of a facility. Pace is measured by noting the frame of each rise of a count and
 * comparing the gaps with seconds turned into frames.
 */
#include "game/boot_data/amounts.h"
#include "game/boot_data/data_code.h"
#include "game/shop_floor/agents/car_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/facilities/money_pile.h"
#include "game/shop_floor/player/air_code.h"
#include "game/shop_floor/shop_floor_test.h"

namespace tide {
namespace {

constexpr int kOpen = UnlockableFacility::STATUS_OPEN;
// Levels count from 0, so this one takes the second entry of a cell that lists a value for each
// level.
constexpr int kSecondLevel = 1;

// The first stage with the packing station and the drive-thru open, before any lot has been
// packed, and with nobody hired to carry. The third table is on sale, and the fourth, whose
// opening brings VIP cars, is not.
PreparedSave LotShop() {
  PreparedSave save;
  for (const char* facility :
       {"entrance_status[0]", "table_status[0][0]", "table_status[0][1]", "product_status[0][0]",
        "site_status[0]", "counter_status[0]", "office_status[0][0]", "office_status[0][1]",
        "package_status[0]", "drive_thru_status[0]"}) {
    save = save.With(std::string("data_") + facility, kOpen);
  }
  return save.With("data_table_status[0][2]", TableCode::STATUS_UNLOCK)
      .With("data_bush_first_in[0]", ProductCode::kTutorialFish);
}

class PackingAndDriveThru : public ShopFloorTest {
 protected:
  using PackageTable = decltype(DataCode::DATA_PACKAGE_TABLE);
  using DriveThruTable = decltype(DataCode::DATA_DRIVE_THRU_TABLE);

  PackageCode& Package() { return *Play().objectPackage; }
  DriveThruCode& DriveThru() { return *Play().objectDriveThru; }
  int Takings() { return DriveThru().moneyPile->OutputMoney(); }
  // Read from the running game's own tables, so that a change of balance moves the expected sums
  // along with the real ones.
  int LotPrice() {
    return Scaled(game.Data().GetDataUpgrade_SubParam2(Play().MyselfRow(GameCode::MYSELF_PROFIT)),
                  game.Data().OUTPUT_MONEY_MULTI);
  }

  // Starts with the balance changed before any facility has done its first work, and runs no
  // further.
  void LaunchWith(const PreparedSave& save, const std::function<void(DataCode&)>& change) {
    game.Launch(save);
    ASSERT_TRUE(game.RunUntilScene("game"));
    change(game.Data());
  }

  // Runs until `count` reaches `until`, and tells the frames in which it rose.
  std::vector<std::int64_t> FramesOfRises(const std::function<int()>& count, int until) {
    // The count at the start is not a rise: going from 0 to 4 one at a time gives four entries.
    // Two units arriving in one frame give a single entry, which the callers notice by the size of
    // the list. A fall is not noted, but lowers the mark for the next rise.
    std::vector<std::int64_t> rises;
    int last = count();
    game.RunUntil([&] {
      if (count() > last) rises.push_back(game.Frames());
      last = count();
      return last >= until;
    });
    return rises;
  }

  static std::int64_t FramesIn(double seconds) {
    // Rounded to the nearest frame, and the callers allow one frame either way, because work can
    // only finish on a whole frame.
    return std::llround(seconds / GameDriver::kFrame.count());
  }

  CarAgentCode* CarAtWindow() {
    // kNoSlot must not be used as an index, so it becomes null here, and a test can wait until a
    // car is there.
    const int slot = Play().CheckFirstWaitCarAgent();
    return slot == GameCode::kNoSlot ? nullptr : Play().objectCarAgent[slot].Get();
  }
};

// --- The packing station

TEST_F(PackingAndDriveThru, ThePackerBoxesGoodsAtHisLevelsPaceAndFourBoxesMakeALot) {
  // In seconds, to match the 2000 milliseconds that the second level gets in the cell below. The
  // entries beside it, 700 and 250, are far enough off for a wrong level to show.
  constexpr double kPace = 2;
  LaunchWith(LotShop()
                 .With("data_package_level[0]", kSecondLevel)
                 .With("data_package_stock[0]", PackageCode::BOX_IN_STOCK_MAX),
             [](DataCode& data) {
               data.DATA_PACKAGE_TABLE.Store(0, PackageTable::Cell("LevelWorkSpeeds").index,
                                             "700,2000,250");
             });
  // The station is bound a few frames from now.
  const auto pile = [this](ItemPile PackageCode::*which) -> int {
    // Until the station is bound the count reads 0, so the watch can start at once and miss no
    // box. The pointer to member lets one lambda serve for boxes and for lots.
    return Play().objectPackage ? (Package().*which).count : 0;
  };
  const std::vector<std::int64_t> boxes = FramesOfRises(
      [&] { return pile(&PackageCode::box_in_stock); }, PackageCode::BOX_IN_STOCK_MAX);
  // Each box must have come in a frame of its own; the check also makes sure that boxes.back()
  // exists further down.
  ASSERT_EQ(boxes.size(), PackageCode::BOX_IN_STOCK_MAX);
  // The wait for the first box includes the start of the shop, so only the gaps after it tell the
  // pace.
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    EXPECT_NEAR(boxes[i] - boxes[i - 1], FramesIn(kPace), 1) << "box " << i;
  }
  // The watch goes on in the frame of the fourth box. The lot comes only after that box has flown,
  // so its rise cannot be missed.
  const std::vector<std::int64_t> lots = FramesOfRises([&] { return pile(&ItemHolder::lot); }, 1);
  ASSERT_EQ(lots.size(), 1u);
  EXPECT_NEAR(lots[0] - boxes.back(), FramesIn(AirCode::AIR_SPEED_TARGET), 1)
      << "the lot waits for the fourth box to land";
  const PackageCode& package = Package();
  EXPECT_EQ(package.stock.count, 0);
  EXPECT_EQ(package.box_in_stock.count, 0);
  EXPECT_EQ(game.Main().data_package_lot[0], 1);
}

TEST_F(PackingAndDriveThru, PackingStopsWithoutAPackerAndWhenTheLotsAreFull) {
  struct Case {
    const char* name;
    const char* level_types;
    int goods, boxes, lots;
    int goods_after, boxes_after, lots_after;
  };
  // In the first row the leading 0 of LevelUpTypes means no packer at the first level, and nothing
  // moves. In the second, one good completes the fourth box and the boxes become the last lot that
  // fits; four more goods are boxed and have to wait, which leaves 6 - 1 - 4 = 1.
  for (const Case& c : {
           Case{"no packer: it only stores", "0,1,1", 6, 0, 0, 6, 0, 0},
           Case{"fifty lots: four boxes wait", "1,1,1", 6, 3, PackageCode::LOT_MAX - 1, 1,
                PackageCode::BOX_IN_STOCK_MAX, PackageCode::LOT_MAX},
       }) {
    SCOPED_TRACE(c.name);
    LaunchWith(LotShop()
                   .With("data_package_stock[0]", c.goods)
                   .With("data_package_box_in_stock[0]", c.boxes)
                   .With("data_package_lot[0]", c.lots),
               [&](DataCode& data) {
                 data.DATA_PACKAGE_TABLE.Store(0, PackageTable::Cell("LevelUpTypes").index,
                                               c.level_types);
               });
    WaitForPlay();
    // A fixed time instead of a wait for a condition, because it must also show that nothing more
    // happens once the packing has stopped.
    game.RunFor(8s);
    const PackageCode& package = Package();
    EXPECT_EQ(package.stock.count, c.goods_after);
    EXPECT_EQ(package.box_in_stock.count, c.boxes_after);
    EXPECT_EQ(package.lot.count, c.lots_after);
    EXPECT_EQ(package.objectSeller->ActiveInTree(), package.Hired());
    QuitForNextCase();
  }
}

TEST_F(PackingAndDriveThru, LotsGoToTheCartUpToWhatItCarries) {
  // More than twice the cart's limit, so that it is the cart and not the station that ends the
  // loading.
  constexpr int kLots = 20;
  struct Case {
    const char* name;
    int goods_carried;
    bool capacity_boost;
    int limits_taken;  // the boost doubles the limit
  };
  for (const Case& c : {
           Case{"up to the limit", 0, false, 1},
           Case{"twice as many while the boost runs", 0, true, 2},
           Case{"none while it holds goods", 1, false, 0},
       }) {
    SCOPED_TRACE(c.name);
    Enter(LotShop().With("data_package_lot[0]", kLots).With("data_stock[0]", c.goods_carried));
    // If the limit were 5, the rows would take 5, 10 and 0 lots and leave 15, 10 and 20 at the
    // station.
    const int taken = c.limits_taken * game.Data().GetDataUpgrade_CapacityParam(
                                           Play().MyselfRow(GameCode::MYSELF_CAPACITY));
    if (c.capacity_boost) Myself().drop_capacity_equipment_timer = 60;
    // The arrow has to be off beforehand, or finding it on later would prove nothing.
    ASSERT_FALSE(DriveThru().ArrowOn(1));
    ASSERT_TRUE(walker.WalkTo("prefabPackage/Package/LotArea"));
    game.RunFor(2s);
    EXPECT_EQ(Myself().lot.count, taken);
    EXPECT_EQ(Package().lot.count, kLots - taken);
    EXPECT_EQ(game.Main().data_package_lot[0], kLots - taken);
    const bool got_one = taken > 0;
    EXPECT_EQ(game.Main().data_lot_first_get[0], got_one);
    EXPECT_EQ(DriveThru().ArrowOn(1), got_one) << "the drive-thru asks for the first lot";
    QuitForNextCase();
  }
}

// --- Both

TEST_F(PackingAndDriveThru, TheCartKeepsItsLoadUntilTheTutorialAsksForIt) {
  using Flag = StageValues::PerStage<int> StageValues::*;
  constexpr int kLoad = 3;
  // Both drop-offs go through the same steps. The pointers to members choose which tutorial values
  // of the first stage are raised and read for the row.
  struct Case {
    const char* drop_off;
    Item item;
    const char* load;
    Flag asked;  // raised at the place where the tutorial sends the shopkeeper first
    Flag first_put;
    // A function of the game, since each row enters a new one and its facility can be looked up
    // only then. The lambdas capture nothing, so they fit a plain function pointer.
    StaffedFacility& (*facility)(GameCode&);
  };
  for (const Case& c : {
           Case{"prefabPackage/Package/SupplyArea", Item::kStock, "data_stock[0]",
                &StageValues::data_stock_first_get2, &StageValues::data_stock_first_put2,
                [](GameCode& play) -> StaffedFacility& { return *play.objectPackage; }},
           Case{"prefabDriveThru/DriveThru/SupplyArea", Item::kLot, "data_lot[0]",
                &StageValues::data_lot_first_get, &StageValues::data_lot_first_put,
                [](GameCode& play) -> StaffedFacility& { return *play.objectDriveThru; }},
       }) {
    SCOPED_TRACE(c.drop_off);
    Enter(LotShop().With(c.load, kLoad));
    const StaffedFacility& facility = c.facility(Play());
    ASSERT_TRUE(walker.WalkTo(c.drop_off));
    // The unloading may take at most one second once it is allowed, so a load unchanged after two
    // was refused and is not just slow.
    game.RunFor(2s);
    EXPECT_EQ(Myself().Pile(c.item).count, kLoad);
    EXPECT_EQ(facility.Pile(c.item).count, 0);
    EXPECT_EQ((game.Main().*c.first_put)[0], 0);
    EXPECT_FALSE(facility.objectSupplyFlag->ActiveInTree()) << "it asks for nothing yet";

    (game.Main().*c.asked)[0] = 1;
    // He has not moved since, so the raised value alone must start the unloading; it may not
    // depend on his stepping onto the spot again.
    ASSERT_TRUE(game.RunUntil([&] { return !Myself().Carrying(); }, 1s));
    EXPECT_EQ(facility.Pile(c.item).count, kLoad);
    EXPECT_EQ((game.Main().*c.first_put)[0], 1);
    QuitForNextCase();
  }
}

// --- The drive-thru

TEST_F(PackingAndDriveThru, TheFirstCarServedByHandPaysForItsLotAndEndsTheTutorial) {
  constexpr int kLots = 3;
  Enter(LotShop().With("data_lot[0]", kLots).With("data_lot_first_get[0]", 1));
  const DriveThruCode& window = DriveThru();
  const TableCode& next_table = *Play().objectTable[2];
  ASSERT_TRUE(Visit("prefabDriveThru/DriveThru/SupplyArea", [&] { return !Myself().Carrying(); }));
  EXPECT_EQ(window.lot.count, kLots);
  ASSERT_TRUE(game.RunUntil([&] { return CarAtWindow() != nullptr; }));
  // A car is waiting and there are lots to sell, so only the missing seller can hold the sale
  // back.
  game.RunFor(1s);
  EXPECT_EQ(window.lot.count, kLots) << "nobody is at the window";
  EXPECT_TRUE(window.ArrowOn(2));
  EXPECT_FALSE(window.objectLevelUp.object->ActiveInTree());
  EXPECT_FALSE(next_table.ArrowOn(0));

  const CarAgentCode& car = *CarAtWindow();
  ASSERT_EQ(car.wanted, 1) << "the first car wants one lot";
  ASSERT_TRUE(Visit("prefabDriveThru/DriveThru/Area", [&] { return car.lot.count == 1; }));
  EXPECT_EQ(window.lot.count, kLots - 1);
  // The car wanted one lot, so the pile holds exactly one price, and the saved sum has to agree
  // with it.
  EXPECT_EQ(Takings(), LotPrice());
  EXPECT_EQ(game.Main().data_drive_thru_output_money[0], LotPrice());
  EXPECT_EQ(game.Main().data_lot_first_sell[0], 1);
  EXPECT_FALSE(window.ArrowOn(2));
  EXPECT_TRUE(window.objectLevelUp.object->ActiveInTree());
  EXPECT_TRUE(next_table.ArrowOn(0)) << "the later tables wait for the first car";
}

TEST_F(PackingAndDriveThru, AHiredSellerServesAtHisLevelsPaceAndTheSellSpotAddsNothing) {
  constexpr double kPace = 1.5;
  constexpr int kLots = 10;
  // Three sales give two gaps to measure, and ten lots are enough to keep the window from running
  // out.
  constexpr int kOrder = 3;
  LaunchWith(LotShop()
                 .With("data_drive_thru_level[0]", kSecondLevel)
                 .With("data_drive_thru_lot[0]", kLots)
                 .With("data_lot_first_get[0]", 1)
                 .With("data_lot_first_put[0]", 1),
             [](DataCode& data) {
               data.DATA_DRIVE_THRU_TABLE.Store(0, DriveThruTable::Cell("LevelWorkSpeeds").index,
                                                "800,1500,400");
             });
  WaitForPlay();
  const DriveThruCode& window = DriveThru();
  EXPECT_TRUE(window.objectSeller->ActiveInTree());
  // He stands on the sell spot throughout, so a sale of his own between two of the seller's would
  // shorten a gap.
  Myself().Warp(game.Get("prefabDriveThru/DriveThru/Area").Position());
  // The slot is watched instead of the window, so that the order can be raised before the car has
  // been served.
  ASSERT_TRUE(game.RunUntil([&] { return Play().objectCarAgent[0].Get() != nullptr; }));
  CarAgentCode& car = *Play().objectCarAgent[0];
  car.wanted = kOrder;  // so that one car's sales follow each other

  const std::vector<std::int64_t> sales =
      FramesOfRises([&]() -> int { return car.lot.count; }, kOrder);
  ASSERT_EQ(sales.size(), kOrder);
  for (std::size_t i = 1; i < sales.size(); ++i) {
    EXPECT_NEAR(sales[i] - sales[i - 1], FramesIn(kPace), 1) << "sale " << i;
  }
  EXPECT_EQ(window.lot.count, kLots - kOrder);
  EXPECT_EQ(Takings(), kOrder * LotPrice());
  EXPECT_EQ(game.Main().data_lot_first_sell[0], 0) << "only a car served by hand counts";
}

}  // namespace
}  // namespace tide
