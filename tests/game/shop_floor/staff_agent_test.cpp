#include <ostream>

#include "engine/particles/particle_system.h"
#include "game/play/play_ui_test.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"

namespace tide {
namespace {

using Staff = StaffAgentCode;

constexpr int kOpen = UnlockableFacility::STATUS_OPEN;
constexpr int kNone = GameCode::kNoSlot;
// What the "STAFF" rows of the first stage let one member carry at capacity level 1.
constexpr int kCapacityLevel = 1;
constexpr int kCarries = 4;

// One member of staff on the first stage, with nothing open but what each test opens.
PreparedSave OneHand() {
  PreparedSave save = PreparedSave()
                          .With("data_entrance_status[0]", kOpen)
                          .With("data_upgrade_staff_level[0][2]", 1)
                          .With("data_upgrade_staff_level[0][1]", kCapacityLevel)
                          .With("data_bush_first_in[0]", ProductCode::kTutorialFish);
  for (const char* seen : {"vip_customer", "vip_car", "drop_richman", "delivery"}) {
    save = save.With(std::string("data_focus_") + seen + "[0]", 1);
  }
  return save;
}

// A job as it starts: where to, and what the member carries then.
struct Job {
  int status;
  int target_index;
  int load;
  bool operator==(const Job&) const = default;
  friend void PrintTo(const Job& job, std::ostream* out) {
    *out << "{" << job.status << " at " << job.target_index << " with " << job.load << "}";
  }
};

class StaffAgent : public PlayUiTest {
 protected:
  // Enters the stage and waits for the member to be hired.
  void Hire(const PreparedSave& save) {
    Enter(save);
    ASSERT_TRUE(game.RunUntil([this] { return Play().objectStaffAgent[0] != nullptr; }, 5s));
  }

  Staff& Member() { return *Play().objectStaffAgent[0]; }
  int Load() { return Member().stock.count + Member().dust.count + Member().lot.count; }

  // Plays until `done`, writing each job that the member starts into `jobs`.
  bool Follow(const std::function<bool()>& done, GameDriver::Duration limit = 60s) {
    return game.RunUntil(
        [&] {
          const Job now{Member().status, Member().target_index, Load()};
          if (jobs.empty() || now.status != jobs.back().status ||
              now.target_index != jobs.back().target_index) {
            jobs.push_back(now);
          }
          most_carried = std::max(most_carried, Load());
          return done();
        },
        limit);
  }
  // Plays until the member has started `count` jobs.
  bool FollowJobs(std::size_t count) {
    return Follow([&] { return jobs.size() >= count; });
  }

  std::vector<Job> FirstJobs(std::size_t count) const {
    return {jobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(std::min(count, jobs.size()))};
  }

  bool Asleep() { return Member().status == Staff::STATUS_SLEEP; }
  // A new Z has come out lately: they rise one after another while the member sleeps.
  bool ZsRising() {
    return std::ranges::any_of(Member().effectSleeping->Particles(),
                               [](const Particle& z) { return z.age < 1.5f; });
  }

  std::vector<Job> jobs;
  int most_carried = 0;
};

TEST_F(StaffAgent, CarriesGoodsFromTheMachineToTheCounterAFewAtATimeUntilItIsEmpty) {
  Hire(OneHand()
           .With("data_product_status[0][0]", kOpen)
           .With("data_product_stock[0][0]", kCarries + 2)
           .With("data_counter_status[0]", kOpen));
  const ProductCode& machine = *Play().objectProduct[0];
  const CounterCode& counter = *Play().objectCounter;

  ASSERT_TRUE(Follow([&] { return counter.stock.count == kCarries + 2 && Asleep(); }));
  // The last walk to the machine, which is empty by then, ends in a nap at once.
  EXPECT_EQ(jobs, (std::vector<Job>{
                      {Staff::STATUS_PRODUCT, 0, 0},
                      {Staff::STATUS_COUNTER, kNone, kCarries},
                      {Staff::STATUS_PRODUCT, 0, 0},
                      {Staff::STATUS_COUNTER, kNone, 2},
                      {Staff::STATUS_PRODUCT, 0, 0},
                      {Staff::STATUS_SLEEP, kNone, 0},
                  }));
  EXPECT_EQ(most_carried, kCarries);
  EXPECT_EQ(machine.stock.count, 0);
  EXPECT_EQ(Load(), 0);

  // It wakes for a moment every few seconds to look again, and sleeps on where it is, with its
  // Z's still rising.
  const Vec3 bed = Member().Owner().Position();
  game.RunFor(1s);
  bool zs_stopped = false;
  for (int frame = 0; frame < static_cast<int>(8s / GameDriver::kFrame); ++frame) {
    game.Step();
    zs_stopped |= Asleep() && !ZsRising();
  }
  EXPECT_LT(Distance(Member().Owner().Position(), bed), Staff::ARRIVE_DISTANCE) << "sleepwalks";
  EXPECT_FALSE(zs_stopped);
}

// Dirt comes before goods, the lowest dirty table first, and a heap of dirt takes several loads.
TEST_F(StaffAgent, TakesDirtToTheDustBoxBeforeFetchingGoods) {
  constexpr int kHeap = Staff::DUST_MAX + 8;
  PreparedSave save = OneHand()
                          .With("data_product_status[0][0]", kOpen)
                          .With("data_product_stock[0][0]", 5)
                          .With("data_counter_status[0]", kOpen);
  for (int table = 0; table < 4; ++table) {
    save = save.With(fmt::format("data_table_status[0][{}]", table), kOpen);
  }
  Hire(save.With("data_table_status[0][1]", TableCode::STATUS_DIRTY)
           .With("data_table_dust[0][1]", kHeap)
           .With("data_table_status[0][3]", TableCode::STATUS_DIRTY)
           .With("data_table_dust[0][3]", 2));

  ASSERT_TRUE(FollowJobs(7));
  EXPECT_EQ(jobs, (std::vector<Job>{
                      {Staff::STATUS_TABLE, 1, 0},
                      {Staff::STATUS_DUST_BOX, kNone, Staff::DUST_MAX},
                      {Staff::STATUS_TABLE, 1, 0},
                      {Staff::STATUS_DUST_BOX, kNone, kHeap - Staff::DUST_MAX},
                      {Staff::STATUS_TABLE, 3, 0},
                      {Staff::STATUS_DUST_BOX, kNone, 2},
                      {Staff::STATUS_PRODUCT, 0, 0},
                  }));
  EXPECT_EQ(Play().objectTable[1]->status, kOpen);
  EXPECT_EQ(Play().objectTable[3]->status, kOpen);
}

TEST_F(StaffAgent, CarriesLotsFromThePackingStationToTheDriveThru) {
  Hire(OneHand()
           .With("data_package_status[0]", kOpen)
           .With("data_package_lot[0]", kCarries + 1)
           .With("data_drive_thru_status[0]", kOpen));
  const DriveThruCode& window = *Play().objectDriveThru;
  int delivered = 0;
  int previous = window.lot.count;
  bool pile_off = false;
  ASSERT_TRUE(Follow([&] {
    // The window sells to cars meanwhile, so only its gains count.
    delivered += std::max(window.lot.count - previous, 0);
    previous = window.lot.count;
    if (Member().WaitingFor(Staff::STATUS_DRIVE_THRU)) {
      const auto& pool = Member().lot.Pool();
      const auto shown = std::ranges::count_if(pool, [](Object* lot) { return lot->Active(); });
      pile_off |= shown != Member().lot.count;
    }
    return delivered == kCarries + 1 && Asleep();
  }));
  EXPECT_EQ(FirstJobs(5), (std::vector<Job>{
                              {Staff::STATUS_PACKAGE_GET, kNone, 0},
                              {Staff::STATUS_DRIVE_THRU, kNone, kCarries},
                              {Staff::STATUS_PACKAGE_GET, kNone, 0},
                              {Staff::STATUS_DRIVE_THRU, kNone, 1},
                              {Staff::STATUS_SLEEP, kNone, 0},
                          }));
  EXPECT_EQ(most_carried, kCarries);
  EXPECT_EQ(Play().objectPackage->lot.count, 0);
  EXPECT_FALSE(pile_off) << "the pile shows what is left of the load as it is handed over";
}

TEST_F(StaffAgent, SleepsOnItsGoodsWhileThereIsNowhereToTakeThem) {
  Hire(OneHand()
           .With("data_product_status[0][0]", kOpen)
           .With("data_product_stock[0][0]", kCarries)
           .With("data_counter_status[0]", CounterCode::STATUS_UNLOCK));
  ASSERT_TRUE(Follow([&] { return Asleep(); }));
  const std::int64_t dozed = game.Frames();

  // It wakes every few seconds to look again, and sleeps on while nothing has changed.
  game.RunFor(7s);
  EXPECT_TRUE(Asleep());
  EXPECT_TRUE(Member().effectSleeping->IsPlaying());
  EXPECT_EQ(Member().stock.count, kCarries);

  // The counter opens in its third nap, and it sees that when it wakes from that nap.
  Play().objectCounter->ChangeStatus(kOpen);
  ASSERT_TRUE(Follow([&] { return !Asleep(); }));
  EXPECT_NEAR(static_cast<double>(game.Frames() - dozed) * GameDriver::kFrame.count(), 9, 0.1);
  EXPECT_EQ(Member().status, Staff::STATUS_COUNTER);
  ASSERT_TRUE(Follow([&] { return Play().objectCounter->stock.count == kCarries; }));
}

TEST_F(StaffAgent, ThrowsItsGoodsAwayWhenTheCounterFillsUpOnTheWay) {
  constexpr int kFull = 50;  // goods on the counter
  Hire(OneHand()
           .With("data_product_status[0][0]", kOpen)
           .With("data_product_stock[0][0]", kCarries)
           .With("data_counter_status[0]", kOpen)
           .With("data_counter_stock[0]", kFull - 1)
           .With("data_stock[0]", 1));
  ASSERT_TRUE(Follow([&] { return Member().sub == Staff::SUB_COUNTER_GOTO; }));

  // The shopkeeper brings the last good that the counter has room for.
  Myself().Warp(game.Get("prefabCounter/Counter/SupplyArea").Position());
  ASSERT_TRUE(Follow([&] { return Member().status == Staff::STATUS_DUST_BOX; }, 2s));
  EXPECT_EQ(Play().objectCounter->stock.count, kFull);
  EXPECT_EQ(Member().stock.count, kCarries);
  ASSERT_TRUE(Follow([&] { return Member().stock.count == 0; }));
  EXPECT_EQ(Member().status, Staff::STATUS_DUST_BOX);
  EXPECT_EQ(Play().objectCounter->stock.count, kFull);
}

}  // namespace
}  // namespace tide
