/*
 * Plays the shop floor as a whole: paying on pads, fishing, selling, meals, hired hands, the
 * camera, and saving and starting again. A test enters a prepared save, moves the shopkeeper or
 * touches a facility directly, lets the driver run for a time or until something holds, and
 * compares counts, money and statuses. WalkTo steers him with the stick, while Warp puts him
 * somewhere at once; the difference counts for the pads, whose rules depend on how he came to
 * stand there. Facilities belong to the running game, so they are looked up again after a restart.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "content/shop_floor/facility_parts.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/sprite_renderer.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/agents/worker_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/facilities/money_pile.h"
#include "game/shop_floor/shop_floor_test.h"

namespace tide {
namespace {

constexpr int kOpen = UnlockableFacility::STATUS_OPEN;
constexpr int kLargestInt = std::numeric_limits<int>::max();

// The first stage as far as its counter, with nobody hired.
PreparedSave SmallShop() {
  PreparedSave save;
  for (const char* facility : {"entrance_status[0]", "table_status[0][0]", "product_status[0][0]",
                               "site_status[0]", "counter_status[0]"}) {
    save = save.With(std::string("data_") + facility, kOpen);
  }
  return save.With("data_bush_first_in[0]", ProductCode::kTutorialFish);
}

class ShopFloor : public ShopFloorTest {
 protected:
  CounterCode& Counter() { return *Play().objectCounter; }
  TableCode& Table() { return *Play().objectTable[0]; }
  int Takings() { return Counter().moneyPile->OutputMoney(); }
  int GoodsPrice() {
    return Scaled(game.Data().GetDataUpgrade_SubParam0(Play().MyselfRow(GameCode::MYSELF_PROFIT)),
                  game.Data().OUTPUT_MONEY_MULTI);
  }

  // Bounds for what `meals` meals pay, since each price is drawn from a list.
  std::pair<int, int> MealPrices(int meals) {
    const DataCode& data = game.Data();
    const int row = Play().MyselfRow(GameCode::MYSELF_PROFIT);
    std::vector<int> prices;
    prices.reserve(data.GetDataUpgrade_MaxSubParam1Length(row));
    for (int i = 0; i < data.GetDataUpgrade_MaxSubParam1Length(row); ++i) {
      // The price is scaled for one meal and then multiplied, so that rounding, if there is some,
      // falls on each meal. Scaled prices of 10 and 14 would give bounds of 30 and 42 for three
      // meals.
      prices.push_back(meals *
                       Scaled(data.GetDataUpgrade_SubParam1(row, i), data.OUTPUT_MONEY_MULTI));
    }
    // The list must hold at least one price, as the least and the greatest of an empty range are
    // undefined.
    return {std::ranges::min(prices), std::ranges::max(prices)};
  }

  MobAgentCode* SwimmingFish() {
    // Takes the first swimming fish by slot, or null if there is none. A caught fish no longer
    // counts as swimming, so a second call in the same frame gives another one.
    for (const auto& fish : Play().objectMobAgent) {
      if (fish && fish->Swimming()) return fish.Get();
    }
    return nullptr;
  }

  // Where his middle stands `outside` beyond an edge of the pad's square, on a side that he can
  // stand on.
  Vec3 BesidePad(const PayPad& pad, float outside) {
    constexpr float kStandingSlack = 0.02f;
    // Each side is tried by putting him there and moving him by nothing, which lets the character
    // controller push him out of whatever he overlaps. If he is still within kStandingSlack of the
    // place, there is room. He is left standing at the place that is returned.
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      // The pad lies in its own x-y plane. For a pad 2 wide and `outside` 0.6, the side (1, 0)
      // gives the local point (1.6, 0).
      const Vec2 local = side * (pad.size / 2.0f + outside);
      const Vec3 place = pad.object->ToWorld({local.x, local.y, 0});
      Myself().Warp(place);
      Myself().characterController->Move(Vec3(0));
      if (Distance(Flat(Myself().Owner().Position()), Flat(place)) < kStandingSlack) return place;
    }
    // This marks the test as failed but does not stop it; the caller goes on with the world's
    // origin.
    ADD_FAILURE() << "no room beside " << pad.object->Path();
    return Vec3(0);
  }

  // Stands there still, for a few steps of payment.
  void StandAt(const Vec3& place) {
    Myself().Warp(place);
    game.RunFor(0.2s);
  }

  // Leaves a worker, who has not yet begun to fish, in slot 0.
  void EnterWithAWorker() {
    Enter(SmallShop().With("data_site_level[0]", 1));
    // A fish is waited for as well, because a test may take SwimmingFish() right afterwards
    // without asking whether it is null.
    ASSERT_TRUE(game.RunUntil([this] { return Play().objectWorkerAgent[0] && SwimmingFish(); }));
    ASSERT_EQ(Play().objectWorkerAgent[0]->bush.count, 0);
  }
};

TEST_F(ShopFloor, APadTakesTheLastCoinsThenWaitsAndOpensAtExactlyItsPrice) {
  Enter(PreparedSave()
            .With("data_entrance_status[0]", EntranceCode::STATUS_UNLOCK)
            .With("data_money[0]", 3));
  EntranceCode& entrance = *Play().objectEntrance;
  const EntranceCode::Terms terms = entrance.UnlockTerms();
  // The hook looks at each frame of the walk. The stick must be held both before and after the
  // frame, because in the frame where he lets go the pad may already begin to take his coins.
  walker.step = [&] {
    const bool steering = Play().swipeAngleCode->CheckInputFlag();
    game.Step();
    if (steering && Play().swipeAngleCode->CheckInputFlag()) {
      EXPECT_EQ(Play().Money(), 3) << "paid while walking";
    }
  };
  ASSERT_TRUE(walker.WalkTo("prefabEntrance/prefabDeploy"));
  game.RunFor(2s);
  EXPECT_EQ(Play().Money(), 0);
  EXPECT_EQ(entrance.objectDeplay.paid, 3);
  EXPECT_FALSE(entrance.IsOpen());

  // Three coins are on the pad already, so it still takes the price less 3. He is given the price
  // and 4 more, which leaves 4 + 3 = 7 in the wallet.
  Play().AddMoney(terms.unlock_money + 4);
  ASSERT_TRUE(game.RunUntil([&] { return entrance.IsOpen(); }, 3s));
  game.RunFor(1s);
  EXPECT_EQ(Play().Money(), 7);
  EXPECT_EQ(game.Main().data_complete[0], terms.complete_point);
  EXPECT_EQ(Table().status, TableCode::STATUS_UNLOCK);
}

TEST_F(ShopFloor, ALevelPadSellsOneLevelForEachVisit) {
  constexpr int kWallet = 100'000;
  Enter(SmallShop().With("data_dust_first_destroy[0]", 1).With("data_money[0]", kWallet));
  // Read before the visit, while the counter still stands at the level that he buys from.
  const int price = Counter().LevelPrice();
  ASSERT_TRUE(Visit("prefabCounter/Counter/prefabLevelUp", [&] { return Counter().level > 0; }));
  // He stays on the pad for three more seconds although a further level is to be had, so only the
  // rule of one level for each visit holds him back.
  game.RunFor(3s);
  ASSERT_TRUE(Counter().CanLevelUp());
  EXPECT_EQ(Play().Money(), kWallet - price);
  EXPECT_TRUE(Counter().objectSeller->ActiveInTree());
}

TEST_F(ShopFloor, ACollectionFinishesAfterTheCartLeavesAndTakesASaleThatLandsMeanwhile) {
  Enter(SmallShop().With("data_counter_output_money[0]", 95));
  Myself().Warp(game.Get("prefabCounter/MoneyBase").Position());
  ASSERT_TRUE(game.RunUntil([&] { return Play().Money() > 0; }, 1s));
  // The first portion is 9 of the 95, so a good part of the pile is still there when he leaves.
  EXPECT_EQ(Play().Money(), 9);
  Myself().Respawn();
  // The collection must still be going on after these frames, or the money added next would be a
  // new pile, which waits for the cart.
  game.RunFrames(5);
  ASSERT_GT(Takings(), 0);
  // The sale joins the collection that is under way, and the wallet ends at 95 + 30 = 125.
  Counter().moneyPile->Add(30);
  game.RunFor(2s);
  EXPECT_EQ(Play().Money(), 125);
  EXPECT_EQ(Takings(), 0);

  Counter().moneyPile->Add(30);
  game.RunFor(1s);
  EXPECT_EQ(Takings(), 30) << "a new pile waits for the cart";
}

TEST_F(ShopFloor, FishBecomeGoodsSalesAMealAndDirt) {
  Enter(SmallShop());
  // As many guests as the table has chairs. Each leaves one piece of dirt, so the table ends with
  // two.
  constexpr int kGuests = 2;
  ASSERT_EQ(Table().chair_max, kGuests);
  // A fish swims on while he walks towards it, so the result of a single walk is not checked and
  // he tries up to 40 times. The check after the loop decides whether he has caught enough.
  for (int tries = 0; tries < 40 && Myself().bush.count < kGuests; ++tries) {
    ASSERT_TRUE(game.RunUntil([&] { return SwimmingFish() != nullptr; }));
    walker.WalkTo(SwimmingFish()->Owner().Position());
  }
  ASSERT_GE(Myself().bush.count, kGuests);

  ASSERT_TRUE(Visit("prefabProduct0/Product/BushArea", [&] { return !Myself().Carrying(); }));
  ASSERT_TRUE(
      Visit("prefabProduct0/Product/StockArea", [&] { return Myself().stock.count >= kGuests; }));
  ASSERT_TRUE(Visit("prefabCounter/Counter/SupplyArea", [&] { return !Myself().Carrying(); }));
  game.RunFor(2s);
  EXPECT_EQ(Takings(), 0) << "nobody is at the till";

  // He may have caught more fish than there are guests, so the sales are counted from what the
  // counter holds now.
  const int stocked = Counter().stock.count;
  ASSERT_TRUE(Visit("prefabCounter/Counter/Area",
                    [&] { return Counter().stock.count <= stocked - kGuests; }));
  // He may pick up some of the money while he stands at the till, so the pile and the wallet are
  // added together.
  EXPECT_EQ(Takings() + Play().Money(), kGuests * GoodsPrice());
  EXPECT_EQ(game.Main().data_stock_first_sell[0], CounterCode::kTutorialCustomers);

  ASSERT_TRUE(game.RunUntil([&] { return Table().status == TableCode::STATUS_DIRTY; }));
  EXPECT_EQ(Table().dust.count, kGuests);
  const auto [least, most] = MealPrices(1);
  EXPECT_GE(Table().moneyPile->OutputMoney(), least);
  EXPECT_LE(Table().moneyPile->OutputMoney(), most);

  ASSERT_TRUE(
      Visit("prefabTable0/StaffAgentTarget/Target_Get", [&] { return Table().dust.count == 0; }));
  EXPECT_EQ(Myself().dust.count, kGuests);
  ASSERT_TRUE(
      Visit("prefabDustBox/StaffAgentTarget/Target_Put", [&] { return !Myself().Carrying(); }));
  // The counter's level pad comes out once the first dirt has been thrown away.
  // ALevelPadSellsOneLevelForEachVisit gets there by setting data_dust_first_destroy in its save.
  EXPECT_TRUE(Counter().objectLevelUp.object->ActiveInTree());
}

TEST_F(ShopFloor, AnInterruptedMealIsSettledOnce) {
  // The save stops in the middle of a meal with 3 goods uneaten, 1 piece of dirt and 1000 in the
  // pile. The start settles it: the goods are paid for at three meals' price and turn into dirt,
  // which makes 1 + 3 = 4 pieces.
  Enter(SmallShop()
            .With("data_table_status[0][0]", TableCode::STATUS_EAT)
            .With("data_table_stock[0][0]", 3)
            .With("data_table_dust[0][0]", 1)
            .With("data_table_output_money[0][0]", 1000));
  const int pile = Table().moneyPile->OutputMoney();
  const auto [least, most] = MealPrices(3);
  EXPECT_GE(pile, 1000 + least);
  EXPECT_LE(pile, 1000 + most);

  // The settled state has to be what was saved. If the meal were settled again, the pile would
  // grow by another three prices.
  game.Restart();
  WaitForPlay();
  EXPECT_EQ(Table().status, TableCode::STATUS_DIRTY);
  EXPECT_EQ(Table().stock.count, 0);
  EXPECT_EQ(Table().dust.count, 4);
  EXPECT_EQ(Table().moneyPile->OutputMoney(), pile);
}

TEST_F(ShopFloor, QuittingAndStartingAgainContinuesTheSameShop) {
  Enter(SmallShop()
            .With("data_product_stock[0][0]", 2)
            .With("data_counter_stock[0]", 5)
            .With("data_counter_output_money[0]", 40));
  ASSERT_TRUE(Visit("prefabCounter/MoneyBase", [&] { return Takings() == 0; }));
  ASSERT_TRUE(Visit("prefabProduct0/Product/StockArea", [&] { return Myself().stock.count == 2; }));
  // The lambda looks up each object when it is called, so it can be used again after the restart
  // has replaced them. One array holds the money and goods of all the places that changed, so
  // something lost or doubled between two of them shows.
  const auto shop = [this] {
    return std::array<int, 5>{Play().Money(), Takings(), Counter().stock.count,
                              Myself().stock.count, Play().objectProduct[0]->stock.count};
  };
  const auto before = shop();
  const Vec3 place = Myself().Owner().Position();

  game.Restart();
  WaitForPlay();
  EXPECT_EQ(shop(), before);
  EXPECT_LT(Distance(Myself().Owner().Position(), place), 0.2f);
  // The count alone would not tell whether the items on the cart are drawn again, so the second
  // one must be visible too.
  EXPECT_TRUE(Myself().stock.Slot(2).Active());
}

// The saved place is the last one steered to: the pad, on which the building now stands.
TEST_F(ShopFloor, QuittingRightAfterAPurchaseDoesNotWallTheShopkeeperIn) {
  Enter(SmallShop()
            .With("data_counter_status[0]", CounterCode::STATUS_UNLOCK)
            .With("data_money[0]", 1000));
  ASSERT_TRUE(Visit("prefabCounter/prefabDeployWide", [&] { return Counter().IsOpen(); }));
  game.Restart();
  WaitForPlay();
  EXPECT_TRUE(Counter().IsOpen());
  // If the counter had closed him in, he could not walk away to the table.
  EXPECT_TRUE(walker.WalkTo("prefabTable0/StaffAgentTarget/Target_Get"));
}

TEST_F(ShopFloor, ASuspendWritesWhatTheNextTickWouldHave) {
  Enter(SmallShop());
  // The test runs no frames between the grant, the suspend and the kill, so the next regular save
  // gets no chance to write the money.
  Play().GrantMoney(70);
  game.Suspend();
  game.Kill();
  // An empty prepared save sets no values, so the 70 can only come from what the suspend wrote.
  Enter({});
  EXPECT_EQ(Play().Money(), 70);
}

TEST_F(ShopFloor, APileAndTheWalletStopAtTheirCaps) {
  Enter(SmallShop()
            .With("data_counter_output_money[0]", kLargestInt - 1)
            .With("data_money[0]", DataCode::MONEY_MAX - 1));
  // One below the largest int there is room for 1 of the 100; a plain sum would overflow.
  Counter().moneyPile->Add(100);
  EXPECT_EQ(Takings(), kLargestInt);

  // Sales keep the pile at its cap while it is collected, until the collection's total would wrap.
  Myself().drop_x2_equipment_timer = 60;
  Myself().Warp(game.Get("prefabCounter/MoneyBase").Position());
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    // The wallet starts one below its cap, so a total that wrapped round would show here as money
    // lost.
    ASSERT_GE(Play().Money(), DataCode::MONEY_MAX - 1);
    Counter().moneyPile->Add(kLargestInt);
  }
  EXPECT_TRUE(game.RunUntil([&] { return Takings() == 0; }, 2s));
  EXPECT_EQ(Play().Money(), DataCode::MONEY_MAX);
}

// The shop with a table, a machine and the fishing site for sale, and money for them.
PreparedSave PadsForSale() {
  constexpr int kUnlock = UnlockableFacility::STATUS_UNLOCK;
  return PreparedSave()
      .With("data_entrance_status[0]", kOpen)
      .With("data_table_status[0][0]", kUnlock)
      .With("data_table_status[0][1]", kUnlock)
      .With("data_product_status[0][0]", kUnlock)
      .With("data_site_status[0]", kUnlock)
      .With("data_money[0]", 100'000);
}

TEST_F(ShopFloor, APadTakesMoneyOnceHisFeetAreOnItsSquareAndNotBefore) {
  // His middle a step away, and just off the edge with his toes on the square.
  constexpr float kStepAway = 0.6f;
  constexpr float kToesOn = 0.15f;
  Enter(PadsForSale());
  const std::pair<const char*, const PayPad*> pads[] = {
      {"table", &Table().objectDeplay},
      {"machine", &Play().objectProduct[0]->objectDeplay},
      {"fishing site", &Play().objectSite->objectDeplay}};
  for (const auto& [name, pad] : pads) {
    SCOPED_TRACE(name);
    // The place farther off comes first and must cost nothing, so the money paid at the nearer one
    // is owed to his toes on the square alone.
    StandAt(BesidePad(*pad, kStepAway));
    EXPECT_EQ(pad->paid, 0);
    StandAt(BesidePad(*pad, kToesOn));
    EXPECT_GT(pad->paid, 0);
    // The pads share one game, so he is taken off this one and two frames pass before the next is
    // tried.
    Myself().Respawn();
    game.RunFrames(2);
  }
}

// Puts the pad `right` on the right of `left`, edge to edge.
void PutBeside(const PayPad& left, const PayPad& right) {
  // The right pad is turned like the left one first, so that their edges meet along a line. The
  // middles then lie half of each width apart along the left pad's own x axis: for widths of 2 and
  // 4 that is 3, with the seam 1 from the left middle.
  right.object->SetRotation(left.object->Rotation());
  right.object->SetPosition(left.object->ToWorld({(left.size.x + right.size.x) / 2, 0, 0}));
}

// A place `beside` the seam of two pads, to the right when above 0; his feet are then on both.
Vec3 BySeam(const PayPad& left, float beside) {
  // For a left pad 2 wide, -0.1 gives 0.9 from its middle, still on it, and 0.1 gives 1.1, on the
  // right one.
  return left.object->ToWorld({left.size.x / 2 + beside, 0, 0});
}

TEST_F(ShopFloor, OfTwoPadsSideBySideOnlyTheOneUnderHisMiddleTakesHisMoney) {
  // A step short of the seam, inside the rim that the other pad grows by while pressed; whichever
  // of the two comes first among the facilities, and though the other's middle be nearer.
  constexpr float kBesideTheSeam = 0.1f;
  // Called after Enter, as each pair gets a new game. A name other than "counter" or "table 0"
  // means table 1.
  const auto pad = [this](std::string_view which) -> const PayPad& {
    if (which == "counter") return Counter().objectDeplay;
    return Play().objectTable[which == "table 0" ? 0 : 1]->objectDeplay;
  };
  // The tables come in both orders, so a rule that took the first facility in the list would fail
  // in one of them. The middles matter when the widths differ: with 4 on the left and 2 on the
  // right, a place 0.1 left of the seam is 1.9 from the left middle and only 1.1 from the right
  // one.
  for (const auto& [first, second] :
       {std::pair("table 0", "table 1"), {"table 1", "table 0"}, {"counter", "table 0"}}) {
    SCOPED_TRACE(fmt::format("{} on the left of {}", first, second));
    Enter(PadsForSale().With("data_counter_status[0]", UnlockableFacility::STATUS_UNLOCK));
    const PayPad& left = pad(first);
    const PayPad& right = pad(second);
    PutBeside(left, right);
    const int wallet = Play().Money();

    StandAt(BySeam(left, -kBesideTheSeam));
    // Both pads must count him as on them, or the unpaid one would prove only that he does not
    // reach it.
    ASSERT_TRUE(left.in_area && right.in_area);
    EXPECT_GT(left.paid, 0);
    EXPECT_EQ(right.paid, 0);
    const int paid_left = left.paid;
    StandAt(BySeam(left, kBesideTheSeam));
    ASSERT_TRUE(left.in_area && right.in_area);
    EXPECT_GT(right.paid, 0);
    EXPECT_EQ(left.paid, paid_left);
    // What left the wallet must be exactly what the two pads took, with no coin paid twice or
    // lost.
    EXPECT_EQ(Play().Money(), wallet - left.paid - right.paid);
    QuitForNextCase();
  }
}

// Pressed, a pad is drawn larger; which pad his middle is on goes by the square as laid.
TEST_F(ShopFloor, APadMeasuresHowFarHeStandsFromItsSquareAsLaid) {
  constexpr float kOutside = 0.1f;
  Enter(PadsForSale());
  const PayPad& pad = Table().objectDeplay;
  // Worked out before the loop changes the scale, so that the same point of the world is measured
  // both times.
  const Vec3 beside = pad.object->ToWorld({pad.size.x / 2 + kOutside, 0, 0});
  for (const float scale : {1.0f, kPressedScale}) {
    pad.object->SetLocalScale(Vec3(scale));
    EXPECT_NEAR(pad.DistanceTo(beside), kOutside, 1e-4f) << "scaled by " << scale;
  }
}

// The fishing site's level pad shown, and table 2 for sale.
PreparedSave LevelPadAndAnother() {
  return SmallShop()
      .With("data_table_status[0][1]", kOpen)
      .With("data_table_status[0][2]", UnlockableFacility::STATUS_UNLOCK)
      .With("data_money[0]", 100'000);
}

TEST_F(ShopFloor, HisPadPaidUpLeavesTheOneBesideItUntouchedUntilHeMoves) {
  // The pad stays for the next level, or is gone at the top.
  for (const bool to_the_top : {false, true}) {
    SCOPED_TRACE(to_the_top ? "to the top level" : "to the next level");
    Enter(LevelPadAndAnother());
    SiteCode& site = *Play().objectSite;
    // The highest level that the site can reach. If the table's maximum were 5, top would be 4:
    // the second pass starts at 3 and buys 4, where the pad goes away, while the first buys level
    // 1 and keeps it.
    const int top = game.Data().GetDataSite_MaxLevelIndex(0) - 1;
    const int level = to_the_top ? top - 1 : 0;
    site.level = level;
    // The level was set past the usual purchase, so the facility has to bring its pad in line with
    // it before the pad is used.
    site.Refresh();
    const PayPad& his = site.objectLevelUp;
    const PayPad& beside = Play().objectTable[2]->objectDeplay;
    PutBeside(his, beside);
    constexpr float kBesideTheSeam = 0.1f;
    Myself().Warp(BySeam(his, -kBesideTheSeam));
    ASSERT_TRUE(game.RunUntil([&] { return site.level == level + 1; }, 3s));
    // Read as soon as the level has risen. During the next second a payment to the pad beside it,
    // or for a further level, would change the wallet.
    const int wallet = Play().Money();
    game.RunFor(1s);
    EXPECT_EQ(beside.paid, 0);
    EXPECT_EQ(Play().Money(), wallet);
    EXPECT_EQ(his.object->Active(), level + 1 < top);

    Myself().Warp(BySeam(his, kBesideTheSeam));
    game.RunFor(0.2s);
    EXPECT_GT(beside.paid, 0) << "he has moved, and chosen again";
    QuitForNextCase();
  }
}

// Steering ends his choice: walked from his pad onto the one beside it, he pays that one.
TEST_F(ShopFloor, HeWalksOffHisPadOntoTheOneBesideItAndPaysThatOne) {
  Enter(PadsForSale());
  const PayPad& his = Table().objectDeplay;
  const PayPad& beside = Play().objectTable[1]->objectDeplay;
  PutBeside(his, beside);
  ASSERT_TRUE(walker.WalkTo(his.object->Position()));
  ASSERT_TRUE(game.RunUntil([&] { return his.paid > 0; }, 1s));
  ASSERT_TRUE(walker.WalkTo(beside.object->Position()));
  // Read after the walk, so that it includes what his pad took before he had left it.
  const int paid_his = his.paid;
  EXPECT_TRUE(game.RunUntil([&] { return beside.paid > 0; }, 1s));
  EXPECT_EQ(his.paid, paid_his);
  // His pad is not paid up, so it was the walking that ended his choice and not the end of the
  // purchase.
  EXPECT_FALSE(Play().objectTable[0]->IsOpen());
}

// He has hired the second fisher on the fishing site's level pad, and stands on it still when the
// game puts him back there, or puts that pad where it puts him: standing there is not his doing.
TEST_F(ShopFloor, APadThatHeIsPutBackOnTakesNothingUntilHeHasSteered) {
  const std::pair<const char*, std::function<void()>> put_back[] = {
      {"a start",
       [this] {
         game.Restart();
         WaitForPlay();
       }},
      {"a stage entry",
       [this] {
         game.RunFor(1.5s);  // for the stage's save, as on the way to the map
         game.GetWorld().LoadScene("stage");
         game.TapWhenReady("CanvasStage/Frame/ButtonClose");
         ASSERT_TRUE(game.RunUntilScene("game"));
         WaitForPlay();
       }},
      {"a respawn",
       [this] {
         // The start position is where a respawn puts him, so the pad is moved there, at its own
         // height, before the button is pressed.
         Object& pad = *Play().objectSite->objectLevelUp.object;
         const Vec3 start = game.Get("MyselfStartPosition").Position();
         pad.SetPosition({start.x, pad.Position().y, start.z});
         game.TapWhenReady("ButtonConfig");
         game.TapWhenReady("WindowConfig/mat/btn_respawn");
       }},
  };
  for (const auto& [how, put_him_back] : put_back) {
    SCOPED_TRACE(how);
    Enter(SmallShop()
              .With("data_table_status[0][1]", kOpen)
              .With("data_site_level[0]", 1)
              .With("data_site_first_lvup[0]", 1)
              .With("data_money[0]", 490));
    ASSERT_TRUE(
        Visit("prefabSite/Site/prefabLevelUp", [this] { return Play().objectSite->level == 2; }));
    const int wallet = Play().Money();
    put_him_back();
    // The pad needs these frames to notice him. If he were not on it, an unchanged wallet would
    // prove nothing.
    game.RunFrames(2);
    // Looked up again, because a start or a stage entry has put new objects in place of the old
    // ones.
    const SiteCode& site = *Play().objectSite;
    ASSERT_TRUE(site.objectLevelUp.in_area) << "he stands on it";
    game.RunFor(2s);
    EXPECT_EQ(Play().Money(), wallet);
    EXPECT_EQ(site.level, 2);

    ASSERT_TRUE(Steer());
    game.RunFor(1s);
    EXPECT_LT(Play().Money(), wallet) << "once he has steered, standing still on it pays";
    QuitForNextCase();
  }
}

// He has walked to where the counter's pad comes up once the machine has had its first fish, and
// stands there still when it does.
TEST_F(ShopFloor, APadThatComesUpUnderHimAsHeStandsTakesNothingUntilHeHasSteered) {
  Enter(SmallShop()
            .With("data_counter_status[0]", UnlockableFacility::STATUS_CLOSE)
            .With("data_bush_first_in[0]", 0)
            .With("data_money[0]", 1000));
  // The pad's object has its place already while it is not shown, which is how he can walk there
  // beforehand.
  const PayPad& pad = Counter().objectDeplay;
  ASSERT_TRUE(walker.WalkTo(pad.object->Position()));
  game.RunFor(1s);
  ASSERT_FALSE(pad.in_area) << "the pad is not there yet";
  // Set by hand in place of a trip to the machine, so that the pad comes up without his having
  // moved.
  game.Main().data_bush_first_in[0] = ProductCode::kTutorialFish;
  ASSERT_TRUE(game.RunUntil([&pad] { return static_cast<bool>(pad.in_area); }));
  game.RunFor(2s);
  EXPECT_EQ(Play().Money(), 1000);
  EXPECT_EQ(pad.paid, 0);

  ASSERT_TRUE(Steer());
  game.RunFor(1s);
  EXPECT_GT(pad.paid, 0) << "once he has steered, standing still on it pays";
}

TEST_F(ShopFloor, APadThatCostsNothingShowsFull) {
  Enter({});
  const PayPad& pad = Play().objectEntrance->objectDeplay;
  // With a price of 0 the share paid cannot be found by division; the fill is expected at its full
  // height of 1.
  pad.Show(0);
  EXPECT_EQ(pad.object->Get<SpriteRenderer>("Fill").size.y, 1);
}

TEST_F(ShopFloor, TheStageNoticeIgnoresTheSlotAfterTheLastStage) {
  Enter(SmallShop());
  // USE_MAP_MAX is one more than the index of the last stage. It has to come first, since the
  // values set here stay set: the other way round the notice would be lit already by the last
  // stage.
  for (const auto& [stage, lit] :
       {std::pair{DataCode::USE_MAP_MAX, false}, {DataCode::USE_MAP_MAX - 1, true}}) {
    game.Main().data_open[stage] = 1;
    Play().Refresh();
    EXPECT_EQ(Play().objectUIButtonStage->Child("Notice").Active(), lit) << stage;
  }
}

TEST_F(ShopFloor, AFishTouchedByTwoCatchersInOneFrameIsCaughtOnce) {
  EnterWithAWorker();
  ASSERT_TRUE(game.RunUntil([&] { return Play().CheckMobAgentNum() >= 2; }));
  const WorkerAgentCode& worker = *Play().objectWorkerAgent[0];
  MobAgentCode& first = *SwimmingFish();
  // The handlers are called directly so that both touches fall in one frame. The two fish are
  // touched in opposite orders, and each goes to the one who touched it first, so both catches end
  // at 1 and not at 2.
  first.HitAreaForMyself(true);
  first.HitAreaForWorker(true, 0);
  MobAgentCode& second = *SwimmingFish();
  second.HitAreaForWorker(true, 0);
  second.HitAreaForMyself(true);
  EXPECT_EQ(Myself().bush.count, 1);
  EXPECT_EQ(worker.bush.count, 1);
}

TEST_F(ShopFloor, AFishStillFlyingToAWorkerWhoHasGoneDoesNotLandOnHisSuccessor) {
  EnterWithAWorker();
  SwimmingFish()->HitAreaForWorker(true, 0);
  // He goes while the fish is in the air, and the next step clears his slot.
  Play().objectWorkerAgent[0]->SetStatus(WorkerAgentCode::STATUS_DESTROY);
  game.Step();
  ASSERT_FALSE(Play().objectWorkerAgent[0]);
  Play().create_worker_agent_timer.Reset();
  game.RunFor(0.5s);
  const WorkerAgentCode& successor = *Play().objectWorkerAgent[0];
  // `late` counts the fish that have arrived and `count` those that he has caught. If the old fish
  // were credited to him on landing, `late` would be one ahead.
  EXPECT_EQ(successor.bush.late, successor.bush.count);
}

TEST_F(ShopFloor, AFullWorkerSleepsUntilAMachineIsOpen) {
  EnterWithAWorker();
  ProductCode& machine = *Play().objectProduct[0];
  // With the machine back on sale the worker can fill up but has nowhere to tip his fish.
  machine.ChangeStatus(ProductCode::STATUS_UNLOCK);
  const WorkerAgentCode& worker = *Play().objectWorkerAgent[0];
  ASSERT_TRUE(game.RunUntil([&] { return worker.Full(); }, 60s));
  game.RunFor(3s);
  EXPECT_EQ(worker.status, WorkerAgentCode::STATUS_SLEEP);

  machine.ChangeStatus(kOpen);
  ASSERT_TRUE(game.RunUntil([&] { return worker.bush.count == 0; }));
  // The machine turns fish into goods meanwhile, so both are added; together they are his one full
  // load.
  EXPECT_EQ(machine.bush.count + machine.stock.count, WorkerAgentCode::BUSH_MAX);
}

// Once the machine has taken his catch he rests, and goes fishing for the next one.
TEST_F(ShopFloor, AWorkerWhoHasTippedHisFishIntoTheMachineFishesAgain) {
  EnterWithAWorker();
  const ProductCode& machine = *Play().objectProduct[0];
  const auto tipped = [&] { return machine.bush.count + machine.stock.count; };
  ASSERT_TRUE(game.RunUntil([&] { return tipped() == WorkerAgentCode::BUSH_MAX; }, 60s));
  // Nobody fetches goods from the machine in this test, so the sum does not fall and twice the
  // load means a second full catch.
  EXPECT_TRUE(game.RunUntil([&] { return tipped() == 2 * WorkerAgentCode::BUSH_MAX; }, 60s))
      << "no second catch";
}

// The seller serves them, they eat at the table, and when the meal is over they stand up and go.
TEST_F(ShopFloor, GuestsWhoHaveEatenStandUpAndLeaveTheirTable) {
  Enter(SmallShop().With("data_counter_level[0]", 1).With("data_counter_stock[0]", 10));
  ASSERT_TRUE(Counter().Hired());
  ASSERT_TRUE(game.RunUntil([&] { return Table().status == TableCode::STATUS_EAT; }, 2min));
  // A Ref turns false once its guest has gone, so it can still be asked then, where a plain
  // pointer would dangle.
  std::vector<Ref<CustomerAgentCode>> guests;
  for (const Ref<CustomerAgentCode>& customer : Play().objectCustomerAgent) {
    if (customer && customer->status == CustomerAgentCode::STATUS_TABLE &&
        customer->target_table_index == 0) {
      guests.push_back(customer);
    }
  }
  // all_of is true for an empty list, so without a guest both checks below would pass for nothing.
  ASSERT_FALSE(guests.empty());
  const auto seated = [&guests] {
    return std::ranges::all_of(guests, [](const Ref<CustomerAgentCode>& guest) {
      return guest && guest->status == CustomerAgentCode::STATUS_TABLE;
    });
  };
  bool left_early = false;
  ASSERT_TRUE(game.RunUntil([&] {
    // The seats are looked at before the table's status, so the guests must still be sitting in
    // the very frame in which the table turns dirty. An early leaver is remembered for the rest of
    // the wait.
    left_early |= !seated();
    return Table().status == TableCode::STATUS_DIRTY;
  }));
  EXPECT_FALSE(left_early) << "a guest left before the meal was over";
  EXPECT_TRUE(game.RunUntil([&] {
    return std::ranges::all_of(guests, [](const Ref<CustomerAgentCode>& guest) { return !guest; });
  })) << "the guests are still at the table";
}

// The first one in a row of slots.
template <class Slots>
Object* Newcomer(const Slots& slots) {
  // Null while the slot is empty, so a test can ask in each frame until somebody has come. A
  // template, because customers and staff are kept in slots of different types.
  return slots[0] ? &slots[0]->Owner() : nullptr;
}

TEST_F(ShopFloor, GuestsComeInFromTheStreetAndStaffFromTheirOwnDoor) {
  Enter(SmallShop().With("data_upgrade_staff_level[0][2]", 1));
  const std::pair<const char*, std::function<Object*()>> arrivals[] = {
      {"CustomerAgentTarget/Target_Start", [this] { return Newcomer(Play().objectCustomerAgent); }},
      {"StaffAgentTarget/Target_Start", [this] { return Newcomer(Play().objectStaffAgent); }},
  };
  // How far each stood from its marker in the frame that it came.
  std::map<std::string, float> off;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        for (const auto& [marker, newcomer] : arrivals) {
          // Only the first sight of each is measured, since they walk away from the marker
          // afterwards.
          if (off.contains(marker) || !newcomer()) continue;
          off[marker] =
              Distance(newcomer()->Position(), Play().objectMap->Child(marker).Position());
        }
        return off.size() == std::size(arrivals);
      },
      5s));
  for (const auto& [marker, newcomer] : arrivals) {
    const Vec3 start = Play().objectMap->Child(marker).Position();
    // The marker has to lie away from the map's own place, or somebody left there by mistake would
    // pass as having come from it.
    ASSERT_GT(Distance(start, Play().objectMap->Position()), 1) << marker;
    EXPECT_LT(off[marker], 0.5f) << marker;
  }
}

// The first VIP guest, the first rich man and the entrance's opening show are each shown by the
// camera, and the shopkeeper must not walk off meanwhile.
TEST_F(ShopFloor, TheStickIsLockedWhileTheCameraShowsSomething) {
  struct Case {
    const char* show;
    PreparedSave save;
    std::function<void()> set_off;
  };
  const PreparedSave vip_tables =
      SmallShop().With("data_table_status[0][1]", kOpen).With("data_table_status[0][2]", kOpen);
  // Each of the first two rows marks the other's show as seen already, so that only the one it is
  // about can set the camera moving.
  const Case cases[] = {
      {"the first VIP guest", vip_tables.With("data_focus_drop_richman[0]", 1),
       [this] { game.Main().vip_customer_timer = 0; }},
      {"the first rich man", vip_tables.With("data_focus_vip_customer[0]", 1),
       [this] { game.Main().drop_richman_time = 0; }},
      {"the wait before the opening show",
       PreparedSave()
           .With("data_entrance_status[0]", EntranceCode::STATUS_UNLOCK)
           .With("data_money[0]", 1000),
       [this] {
         // The results are not checked here: if he did not get there or the entrance stayed shut,
         // the wait for the camera would fail.
         walker.WalkTo("prefabEntrance/prefabDeploy");
         game.RunUntil([this] { return Play().objectEntrance->IsOpen(); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.show);
    Enter(c.save);
    c.set_off();
    ASSERT_TRUE(game.RunUntil([this] { return Myself().CameraBusy(); }, 10s));
    EXPECT_FALSE(Steer());
    ASSERT_TRUE(game.RunUntil([this] { return !Myself().CameraBusy(); }, 10s));
    EXPECT_TRUE(Steer()) << "the stick is back once the camera is";
    QuitForNextCase();
  }
}

int NotesShown(const MoneyPile& pile) {
  int shown = 0;
  // Notes are numbered from 1, and the last number counts too. Each visible one adds 1, as true
  // becomes 1 in the sum.
  for (int note = 1; note <= MoneyPile::MONEY_MAX; ++note) {
    shown += pile.GetMoneyTransform(note).ActiveInTree();
  }
  return shown;
}

TEST_F(ShopFloor, AMoneyPileShowsANoteForEachCoinAsFarAsItsNotesGo) {
  constexpr int kSaved = 5;
  Enter(SmallShop().With("data_counter_output_money[0]", kSaved));
  const MoneyPile& pile = *Counter().moneyPile;
  EXPECT_EQ(NotesShown(pile), kSaved);

  Counter().moneyPile->Add(100);
  Counter().Refresh();
  // The pile now stands at 5 + 100 = 105, which is more than it has notes for, so they are all out
  // and the rest of the sum is not seen.
  EXPECT_EQ(NotesShown(pile), MoneyPile::MONEY_MAX);

  Myself().Warp(game.Get("prefabCounter/MoneyBase").Position());
  ASSERT_TRUE(game.RunUntil([&] { return Takings() == 0; }, 2s));
  EXPECT_EQ(NotesShown(pile), 0);
}

TEST_F(ShopFloor, ALevelPadShowsTheHireIconWhenTheNextLevelHiresAndTheSpeedIconOtherwise) {
  PreparedSave save = SmallShop();
  for (const char* facility : {"table_status[0][1]", "package_status[0]", "drive_thru_status[0]"}) {
    save = save.With(std::string("data_") + facility, kOpen);
  }
  // The tutorial values stand for first steps already taken, so the level pads can be on offer.
  // The drive-thru starts one level up, where it has its seller and the next level can only make
  // him faster.
  Enter(save.With("data_dust_first_destroy[0]", 1)
            .With("data_lot_first_sell[0]", 1)
            .With("data_drive_thru_level[0]", 1));
  GameCode& play = Play();
  const std::pair<LevelledFacility*, bool> pads[] = {
      {play.objectCounter.Get(), true},     // no seller at its first level
      {play.objectDriveThru.Get(), false},  // a seller already
      {play.objectPackage.Get(), false},    // a packer from the first level on
      {play.objectSite.Get(), true},        // every level brings a worker
      {play.objectProduct[0].Get(), false},
  };
  for (const auto& [facility, hires] : pads) {
    SCOPED_TRACE(facility->Owner().Name());
    ASSERT_TRUE(facility->CanLevelUp());
    Object& pad = *facility->objectLevelUp.object;
    EXPECT_TRUE(pad.Child("ico_Money").Active());
    EXPECT_FALSE(pad.Child("ico_Play").Active());
    // The two icons exclude each other, so one value gives both expectations.
    EXPECT_EQ(pad.Child("ico_AddStuff").Active(), hires);
    EXPECT_EQ(pad.Child("ico_WorkSpdUp").Active(), !hires);
  }
}

// Each new fish comes up somewhere else in the fishing ground, so that the pond fills all over.
TEST_F(ShopFloor, NewFishAppearAllOverTheirFishingGround) {
  constexpr float kOnTheGround = 0.5f;
  Enter(SmallShop());
  Object& ground = Play().objectMap->Child("MobAgentTarget/Center");
  const Vec3 low{ground.Child("Limit_x0").Position().x, 0, ground.Child("Limit_z0").Position().z};
  const Vec3 high{ground.Child("Limit_x1").Position().x, 0, ground.Child("Limit_z1").Position().z};

  // The set tells a new fish from one seen before, so its place is noted just once, when it has
  // hardly moved.
  std::set<const MobAgentCode*> seen;
  std::vector<Vec3> births;
  ASSERT_TRUE(game.RunUntil([&] {
    for (const auto& fish : Play().objectMobAgent) {
      if (fish && seen.insert(fish.Get()).second) births.push_back(fish->Owner().Position());
    }
    return births.size() >= DataCode::MOB_AGENT_MAX;
  }));
  // Both corners start from a real place, so the box holds nothing but the births. On a ground 9
  // wide they must lie more than 3 apart; twelve even and independent places would all fall within
  // a third only about once in twenty thousand times.
  Vec3 least = births.front(), most = births.front();
  for (const Vec3& birth : births) {
    EXPECT_TRUE(birth.x > low.x - kOnTheGround && birth.x < high.x + kOnTheGround &&
                birth.z > low.z - kOnTheGround && birth.z < high.z + kOnTheGround)
        << "a fish comes up at (" << birth.x << ", " << birth.z << ")";
    least = glm::min(least, birth);
    most = glm::max(most, birth);
  }
  // Twelve random places cover far more than a third of the ground each way.
  EXPECT_GT(most.x - least.x, (high.x - low.x) / 3);
  EXPECT_GT(most.z - least.z, (high.z - low.z) / 3);
}

// Each fish rests at random places of the whole water, not only where it came up.
TEST_F(ShopFloor, FishSwimOverTheWholeOfTheirWater) {
  constexpr int kParts = 3;  // each way
  Enter(SmallShop());
  Object& ground = Play().objectMap->Child("MobAgentTarget/Center");
  const Vec2 low{ground.Child("Limit_x0").Position().x, ground.Child("Limit_z0").Position().z};
  const Vec2 high{ground.Child("Limit_x1").Position().x, ground.Child("Limit_z1").Position().z};
  const auto part_of_water = [&](const Vec3& at) {
    // The share of the way across is multiplied by 3 and cut to a whole number. For water from 0
    // to 9, a fish at 7 gives 2.33 and so part 2; one at 9 gives 3, which the clamp turns into 2,
    // and one just outside counts for the part at the edge.
    const glm::ivec2 part = (Vec2(at.x, at.z) - low) / (high - low) * static_cast<float>(kParts);
    return std::pair(std::clamp(part.x, 0, kParts - 1), std::clamp(part.y, 0, kParts - 1));
  };
  std::set<std::pair<int, int>> rested_in;
  EXPECT_TRUE(game.RunUntil(
      [&] {
        for (const Ref<MobAgentCode>& fish : Play().objectMobAgent) {
          // Only a resting fish counts, because one on its way crosses parts that it has not
          // chosen.
          if (fish && fish->status == MobAgentCode::STATUS_WAIT) {
            rested_in.insert(part_of_water(fish->Owner().Position()));
          }
        }
        return rested_in.size() == kParts * kParts;
      },
      2min))
      << "fish rested in " << rested_in.size() << " of the " << kParts * kParts
      << " parts of the water";
}

// Once the first table is bought the camera shows the machine's unlock pad, and after the second
// the fishing site's level pad; the stick waits until the camera is back.
TEST_F(ShopFloor, TheCameraShowsWhatComesAfterTheFirstAndTheSecondTable) {
  constexpr int kUnlock = UnlockableFacility::STATUS_UNLOCK;
  constexpr float kThere = 0.05f;
  struct Case {
    int table;
    PreparedSave save;
    const char* shown;
  };
  const Case cases[] = {
      {0,
       PreparedSave()
           .With("data_entrance_status[0]", kOpen)
           .With("data_table_status[0][0]", kUnlock),
       "prefabProduct0/prefabDeploy"},
      {1, SmallShop().With("data_table_status[0][1]", kUnlock), "prefabSite/Site/prefabLevelUp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Enter(c.save.With("data_money[0]", 100'000));
    TableCode& table = *Play().objectTable[c.table];
    StandAt(table.objectDeplay.object->Position());
    ASSERT_TRUE(game.RunUntil([&] { return table.IsOpen(); }, 5s));

    Object& camera = *Myself().objectMainCamera;
    // The camera keeps a fixed offset from what it shows, so its goal is the pad's place plus that
    // offset, and kThere is how near it must come.
    const Vec3 view = Play().objectMap->Child(c.shown).Position() + MyselfCode::kCameraOffset;
    ASSERT_TRUE(game.RunUntil([&] { return Distance(camera.Position(), view) < kThere; }, 3s))
        << "the camera is " << Distance(camera.Position(), view) << " off";
    EXPECT_TRUE(Myself().CameraBusy());
    EXPECT_FALSE(Steer());
    // The view is temporary: the camera has to let go by itself, without a touch from the player.
    ASSERT_TRUE(game.RunUntil([this] { return !Myself().CameraBusy(); }, 3s));
    EXPECT_TRUE(Steer()) << "the stick is back once the camera is";
    QuitForNextCase();
  }
}

}  // namespace
}  // namespace tide
