/*
 * Sends items flying through AirCode's pool of slots and checks which slots they take, when they
 * land and what they look like. A launch fills a slot in air_type and air_on, the game driver then
 * runs frames, and both arrays read 0 there again once the flight has ended. The checks compare
 * whole arrays, so a stray flight in another slot fails them too. A flight holds its slot until it
 * ends, so a test that needs a certain slot waits for it to come free first.
 */
#include <cmath>

#include "engine/animation/clip_player.h"
#include "game/play/play_ui_test.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/player/air_code.h"

namespace tide {
namespace {

constexpr int kBush = AirCode::AIR_TYPE_BUSH;
constexpr int kStock = AirCode::AIR_TYPE_STOCK;
constexpr int kDust = AirCode::AIR_TYPE_DUST;
constexpr int kLot = AirCode::AIR_TYPE_LOT;
constexpr int kMoney = AirCode::AIR_TYPE_MONEY;
constexpr int kBox = AirCode::AIR_TYPE_BOX_IN_STOCK;
// The frames of one flight. Its last may end a frame late, as the frame times add up.
const int kFlightFrames =
    static_cast<int>(std::lround(AirCode::AIR_SPEED / GameDriver::kFrame.count()));

using Slots = std::array<int, AirCode::AIR_MAX>;

// Kinds, lowest slot first, of the flights in the air; the other slots are free.
Slots InTheAir(std::initializer_list<int> kinds) {
  // The braces set each slot to 0, which is how a free slot reads in air_type and air_on. The list
  // must not be longer than AIR_MAX, as the copy checks no bounds.
  Slots slots{};
  std::ranges::copy(kinds, slots.begin());
  return slots;
}

class FlyingItems : public PlayUiTest {
 protected:
  // Fish swim, and nothing else moves an item.
  void SetUp() override {
    Enter(PreparedSave()
              .With("data_entrance_status[0]", UnlockableFacility::STATUS_OPEN)
              .With("data_site_status[0]", UnlockableFacility::STATUS_OPEN));
    // A flight already under way would shift the slots that the tests count on.
    ASSERT_EQ(Air().air_type, InTheAir({}));
    from = &game.GetWorld().CreateObject("FlightStart");
    from->SetPosition({-4, 1, -20});
    to = &game.GetWorld().CreateObject("FlightEnd");
    to->SetPosition({4, 0, -16});
  }

  AirCode& Air() { return *Play().airCode; }
  void Launch(int kind) { Air().SetAirWorld(kind, *from, *to); }

  Object* from = nullptr;
  Object* to = nullptr;
};

TEST_F(FlyingItems, AFlightLandsAtItsEndInItsTimeAndFreesItsSlot) {
  const Vec3 step{3, 0, 2};
  // To a point in the world as it was at the start, or into the walking shopkeeper's hands.
  const struct {
    const char* flight;
    void (AirCode::*launch)(int, const Object&, const Object&);
    std::function<Object&()> end;
    bool walks_along;
  } cases[] = {
      {"world", &AirCode::SetAirWorld, [&]() -> Object& { return *to; }, false},
      {"money to the shopkeeper", &AirCode::SetAirLocal,
       [&]() -> Object& { return *Myself().objectMoneyOffset; }, true},
      {"an item onto the cart", &AirCode::SetAirLocal2,
       [&]() -> Object& { return Myself().stock.Slot(1); }, true},
  };
  for (const auto& [flight, launch, end, walks_along] : cases) {
    SCOPED_TRACE(flight);
    // Reckoned before the launch: the world flight must end at (4, 0, -16), although `to` has
    // moved on to (7, 0, -14) by then.
    const Vec3 landing = end().Position() + (walks_along ? step : Vec3(0));
    (Air().*launch)(kStock, *from, end());
    const Object& flyer = *Air().objectAir[0];
    const int midway = kFlightFrames / 2;
    game.RunFrames(midway);
    Myself().Warp(Myself().Owner().Position() + step);
    to->SetPosition(to->Position() + step);
    // With the frames up to midway this comes to kFlightFrames - 1, so the slot must still be
    // taken; the two frames run next allow for the late one.
    game.RunFrames(kFlightFrames - 1 - midway);
    EXPECT_EQ(Air().air_type, InTheAir({kStock}));
    EXPECT_TRUE(flyer.Active());

    game.RunFrames(2);
    EXPECT_EQ(Air().air_on, InTheAir({}));
    EXPECT_EQ(Air().air_type, InTheAir({}));
    EXPECT_FALSE(flyer.Active());
    EXPECT_LT(Distance(flyer.Position(), landing), 0.01f);
    Myself().Respawn();
  }
}

TEST_F(FlyingItems, ALaunchTakesTheLowestFreeSlot) {
  Launch(kBush);
  // The gap lets slot 0 come free while slot 1 is still flying.
  game.RunFor(0.1s);
  Launch(kStock);
  ASSERT_TRUE(game.RunUntil([&] { return Air().air_on[0] == 0; }, 1s));
  Launch(kDust);
  EXPECT_EQ(Air().air_type, InTheAir({kDust, kStock}));

  // Slot 1 comes free first, then slot 0; two launches in one frame still take 0 and 1.
  ASSERT_TRUE(game.RunUntil([&] { return Air().air_on[1] == 0; }, 1s));
  ASSERT_TRUE(game.RunUntil([&] { return Air().air_on[0] == 0; }, 1s));
  Launch(kLot);
  Launch(kMoney);
  EXPECT_EQ(Air().air_type, InTheAir({kLot, kMoney}));
}

TEST_F(FlyingItems, AFlightBeyondThePoolIsLeftOutAndItsItemStillArrives) {
  // The fish is found before the pool is filled, since the flights would land and free their slots
  // during the wait.
  MobAgentCode* fish = nullptr;
  ASSERT_TRUE(game.RunUntil([&] {
    for (const auto& swimmer : Play().objectMobAgent) {
      if (swimmer && swimmer->Swimming()) fish = swimmer.Get();
    }
    return fish != nullptr;
  }));
  for (int slot = 0; slot < AirCode::AIR_MAX; ++slot) Launch(kMoney);
  Slots full;
  full.fill(kMoney);
  ASSERT_EQ(Air().air_type, full);

  // Calling the handler catches the fish in this very frame, while no slot is free.
  fish->HitAreaForMyself(true);
  EXPECT_EQ(Air().air_type, full) << "the fish took a slot";
  EXPECT_EQ(Myself().bush.count, 1);
  EXPECT_FALSE(Myself().bush.Slot(1).Active());

  // The arrival goes by time, so the fish shows up in the cart though nothing flew.
  game.RunFor(std::chrono::duration<float>(AirCode::AIR_SPEED_TARGET) + GameDriver::kFrame);
  EXPECT_EQ(Myself().bush.late, 1);
  EXPECT_TRUE(Myself().bush.Slot(1).Active());
  ASSERT_TRUE(game.RunUntil([&] { return Air().air_on == InTheAir({}); }, 0.1s));
  Launch(kStock);
  EXPECT_EQ(Air().air_type, InTheAir({kStock}));
}

TEST_F(FlyingItems, EachKindShowsItsOwnLook) {
  // Two looks shown at once would give a joined name, which matches no row.
  const auto child_shown = [this] {
    std::string shown;
    for (const auto& child : Air().objectAir[0]->Children()) {
      if (child->Active()) shown += child->Name();
    }
    return shown;
  };
  // The last row depends on the one before it, whose look it expects to find again.
  const struct {
    int kind;
    const char* child;
    const char* clip;
  } cases[] = {
      {kBush, "prefabBush0", nullptr},
      {kMoney, "prefabMoney", "anim_air_money_zoom_out"},
      {kDust, "prefabDust0", nullptr},
      {kBox, "prefabStock0", "anim_air_box_in_stock"},
      {kLot, "prefabLot0", nullptr},
      {AirCode::AIR_TYPE_NULL, "prefabLot0", nullptr},  // an unknown kind keeps the last look
  };
  for (const auto& [kind, child, clip] : cases) {
    SCOPED_TRACE(kind);
    Launch(kind);
    ASSERT_EQ(Air().air_on[0], 1);
    const ClipPlayer& clips = Air().objectAir[0]->Get<ClipPlayer>();
    game.Step();
    EXPECT_EQ(child_shown(), child);
    EXPECT_EQ(clips.IsPlaying(), clip != nullptr);
    if (clip) {
      EXPECT_TRUE(clips.IsPlaying(clip));
    }
    // The next kind must start in slot 0 again, the only one looked at.
    ASSERT_TRUE(game.RunUntil([&] { return Air().air_on[0] == 0; }, 1s));
  }
}

}  // namespace
}  // namespace tide
