// Every stage's map, checked against what the play looks up and where everyone has to go. The
// checks run on the real game, entered in a few states of the build, since what stands where
// changes as the shop grows.

#include <fmt/core.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "content/shop_floor/facility_parts.h"
#include "content/stages/orbit.h"
#include "content/stages/terrain.h"
#include "driver/walked_floor.h"
#include "driver/walker.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/buyer_agent.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/facilities/money_pile.h"
#include "game/shop_floor/player/myself_code.h"
#include "playtest/far_views.h"
#include "support/game_test.h"

namespace tide {
namespace {

constexpr int kUnlock = UnlockableFacility::STATUS_UNLOCK;
constexpr int kOpen = UnlockableFacility::STATUS_OPEN;
// Both fit the drop's and the client's trigger boxes, with the shopkeeper's body to spare.
constexpr float kDropReach = 0.9f;
constexpr float kClientReach = 1.3f;
constexpr float kFishGridStep = 1;
constexpr int kTableForRichMan = GameCode::kTableForRichMan;
constexpr int kTableForDeliveries = GameCode::kTableForDeliveries;
// A warp point that the body's collider pushes him off by less is only rounding.
constexpr float kWarpSlack = 0.02f;

using Statuses = std::map<std::string, int>;

// A stage's build, as saved statuses; what it leaves out is closed.
struct Build {
  const char* name;
  Statuses statuses;
  // Opens both machines and offices and this many tables, before `statuses` have their say.
  int numbered = 0;
};

const Build kNewShop{"NewShop", {}};
const Build kOpened{"Opened", {{"entrance", kOpen}}};
const Build kFirstSales{"FirstSales",
                        {{"entrance", kOpen},
                         {"table[0]", kOpen},
                         {"product[0]", kOpen},
                         {"site", kOpen},
                         {"counter", kOpen}}};
// On the first stage the second row of barriers still stands.
const Build kSecondTable{"SecondTable",
                         {{"entrance", kOpen},
                          {"site", kOpen},
                          {"counter", kOpen},
                          {"drive_thru", kOpen},
                          {"table[1]", kUnlock}},
                         1};
const Build kAllOpen{"AllOpen",
                     {{"entrance", kOpen},
                      {"site", kOpen},
                      {"counter", kOpen},
                      {"drive_thru", kOpen},
                      {"package", kOpen}},
                     DataCode::MAP_ON_TABLE_MAX};
const Build* const kBuilds[] = {&kNewShop, &kOpened, &kFirstSales, &kSecondTable, &kAllOpen};

PreparedSave SaveOf(int stage, const Build& build) {
  PreparedSave save = PreparedSave()
                          .With("data_map_index", stage)
                          .With(fmt::format("data_open[{}]", stage), 2)
                          .With("data_first_tap_complete", 1);
  const auto set = [&](const std::string& facility, int status) {
    const std::size_t index = facility.find('[');
    const std::string name = facility.substr(0, index);
    const std::string rest = index == std::string::npos ? "" : facility.substr(index);
    save = save.With(fmt::format("data_{}_status[{}]{}", name, stage, rest), status);
  };
  for (int i = 0; i < build.numbered; ++i) set(fmt::format("table[{}]", i), kOpen);
  for (int i = 0; build.numbered > 0 && i < DataCode::MAP_ON_PRODUCT_MAX; ++i) {
    set(fmt::format("product[{}]", i), kOpen);
    set(fmt::format("office[{}]", i), kOpen);
  }
  for (const auto& [facility, status] : build.statuses) set(facility, status);
  return save;
}

std::string Named(const Vec3& point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.z); }

// The ground that a trigger covers.
Rect Footprint(const Collider& collider) {
  Rect rect{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec3& corner : collider.Triangles()) {
    rect = {glm::min(rect.min, Vec2(corner.x, corner.z)),
            glm::max(rect.max, Vec2(corner.x, corner.z))};
  }
  return rect;
}

class StageMapTest : public GameTest {
 protected:
  void Enter(int stage, const Build& build) {
    stage_ = stage;
    file_ = LoadStageFile(stage);
    terrain_.emplace(StageTable(file_));
    game.Start(SaveOf(stage, build));
    ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
    // Facilities whose rules now hold go on sale in their first frames.
    game.RunFrames(10);
    Surface().Rebuild();
  }

  GameCode& Play() { return game.Get<GameCode>("GameCode"); }
  Object& Map() { return *Play().objectMap; }
  NavSurface& Surface() { return *Play()._surface; }
  Vec3 At(std::string_view path) { return Map().Child(path).Position(); }

  // The walls that only the shopkeeper heeds lie outside the map; from now on the surface has
  // them too, and is his.
  void TakeTheShopkeepersView() {
    game.Get("MapBounds").SetParent(&Map());
    Surface().Rebuild();
  }

  // For agents, which stop exactly on their goal.
  void ExpectReachable(const Vec3& from, const Vec3& to, const std::string& what) {
    EXPECT_TRUE(Surface().Reachable(from, to))
        << what << " at " << Named(to) << ", from " << Named(from);
  }

  // The nearest that one can get from `from` to `to`.
  Vec3 Nearest(const Vec3& from, const Vec3& to) {
    const std::vector<Vec3> way = Surface().FindPath(from, to);
    return way.empty() ? from : way.back();
  }

  // Whether one can get from `from` to somewhere within `room`, by way of its middle.
  void ExpectReachableWithin(const Vec3& from, const Vec3& to, const Rect& room,
                             const std::string& what) {
    const Vec3 end = Nearest(from, to);
    EXPECT_TRUE(room.Contains({end.x, end.z}))
        << what << " at " << Named(to) << ": no nearer than " << Named(end);
  }

  void ExpectReachableNear(const Vec3& from, const Vec3& to, float reach, const std::string& what) {
    const Vec2 middle{to.x, to.z};
    ExpectReachableWithin(from, to, {middle - reach, middle + reach}, what);
  }

  // Fish are sent anywhere in it, and arrive near enough.
  void ExpectFishGroundReachable(const Vec3& from, const std::string& who) {
    std::vector<Vec3> missed;
    for (const Vec3& point : FishGround()) {
      if (Distance(Nearest(from, point), point) > MobAgentCode::ARRIVE_DISTANCE) {
        missed.push_back(point);
      }
    }
    EXPECT_TRUE(missed.empty()) << who << " cannot come near " << missed.size()
                                << " places of the fishing ground, such as "
                                << Named(missed.empty() ? Vec3(0) : missed.front());
  }

  // Whether the walls close it in, as they must for all that goes on in the shop.
  void ExpectInside(const Vec3& point, const std::string& what) {
    EXPECT_TRUE(terrain_->Enclosed({point.x, point.z})) << what << " at " << Named(point);
  }

  // Every place in the fishing ground, and its edges, where fish are sent.
  std::vector<Vec3> FishGround() {
    const Vec3 low{At("MobAgentTarget/Center/Limit_x0").x, 0,
                   At("MobAgentTarget/Center/Limit_z0").z};
    const Vec3 high{At("MobAgentTarget/Center/Limit_x1").x, 0,
                    At("MobAgentTarget/Center/Limit_z1").z};
    std::vector<Vec3> points;
    for (float x = low.x; x < high.x + kFishGridStep; x += kFishGridStep) {
      for (float z = low.z; z < high.z + kFishGridStep; z += kFishGridStep) {
        points.push_back({std::min(x, high.x), 0, std::min(z, high.z)});
      }
    }
    return points;
  }

  std::vector<UnlockableFacility*> Facilities() {
    std::vector<UnlockableFacility*> all;
    for (FacilityCode* facility : Play().Facilities()) {
      if (auto* bought = dynamic_cast<UnlockableFacility*>(facility)) all.push_back(bought);
    }
    return all;
  }

  void CheckCustomersAndClients();
  void CheckCars();
  void CheckWorkersAndFish();
  void CheckStaff();
  void CheckShopkeeper();
  void CheckTriggersOf(Object& facility, const Vec3& from);
  std::vector<Vec3> WalkableFloor();
  std::vector<std::string> DropMarkersInUse();
  bool TableOpen(int index) {
    const Ref<TableCode>& table = Play().objectTable[index];
    return table && table->IsOpen();
  }

  int stage_ = 0;
  toml::table file_;
  std::optional<Terrain> terrain_;
};

void StageMapTest::CheckCustomersAndClients() {
  if (!Play().objectCounter->IsOpen()) return;
  const Vec3 street = At("CustomerAgentTarget/Target_Start");
  for (const char* marker : {"Target_Entrance", "Target_Home"}) {
    ExpectReachable(street, At(std::string("CustomerAgentTarget/") + marker), marker);
  }
  for (int i = 0; i < BuyerAgent::kQueuePlaces; ++i) {
    const std::string place = fmt::format("CustomerAgentTarget/Target_Counter{}", i);
    ExpectReachable(street, At("prefabCounter/" + place), place);
    ExpectInside(At("prefabCounter/" + place), place);
  }
  for (const auto& table : Play().objectTable) {
    if (!table || !table->IsOpen()) continue;
    for (int chair = 0; chair < DataCode::TABLE_CHAIR_MAX; ++chair) {
      const std::string path = fmt::format("CustomerAgentTarget/Target_Table_Chair{}", chair);
      const Vec3 seat = table->Owner().Child(path).Position();
      ExpectReachable(street, seat, table->Owner().Name() + "/" + path);
      ExpectInside(seat, table->Owner().Name() + "/" + path);
    }
  }
  if (!TableOpen(kTableForDeliveries)) return;
  const Vec3 client = At("DeliveryAgentTarget/Target_Start");
  for (const char* marker : {"Target_Entrance", "Target_Spot", "Target_Home"}) {
    ExpectReachable(client, At(std::string("DeliveryAgentTarget/") + marker), marker);
  }
}

void StageMapTest::CheckCars() {
  if (!Play().objectDriveThru->IsOpen()) return;
  const Vec3 start = At("CarAgentTarget/Target_Start");
  for (int i = 0; i < BuyerAgent::kQueuePlaces; ++i) {
    const std::string place = fmt::format("CarAgentTarget/Target_DriveThru{}", i);
    ExpectReachable(start, At(place), place);
  }
  ExpectReachable(start, At("CarAgentTarget/Target_Home"), "CarAgentTarget/Target_Home");
}

void StageMapTest::CheckWorkersAndFish() {
  if (!Play().objectSite->IsOpen()) return;
  const Vec3 start = At("WorkerAgentTarget/Target_Start");
  ExpectInside(start, "the workers' start");
  for (const auto& product : Play().objectProduct) {
    if (!product->IsOpen()) continue;
    const Vec3 put = product->Owner().Child("WorkerAgentTarget/Target_Put").Position();
    ExpectReachable(start, put, product->Owner().Name() + " for workers");
    ExpectInside(put, product->Owner().Name() + " for workers");
  }
  ExpectFishGroundReachable(start, "workers");
}

void StageMapTest::CheckStaff() {
  GameCode& play = Play();
  if (!play.objectOffice[0]->IsOpen() && !play.objectOffice[1]->IsOpen()) return;
  const Vec3 start = At("StaffAgentTarget/Target_Start");
  ExpectInside(start, "the staff's start");
  const auto visit = [&](Component& facility, bool open) {
    Object* targets = facility.Owner().FindChild("StaffAgentTarget");
    ASSERT_TRUE(targets) << facility.Owner().Name();
    if (!open) return;
    for (const auto& target : targets->Children()) {
      ExpectReachable(start, target->Position(), target->Path());
      ExpectInside(target->Position(), target->Path());
    }
  };
  for (UnlockableFacility* facility : Facilities()) {
    if (facility->Owner().FindChild("StaffAgentTarget")) visit(*facility, facility->IsOpen());
  }
  visit(*play.objectDustBox, true);
}

// Each trigger of a facility is somewhere the shopkeeper, or his cart, has to come.
void StageMapTest::CheckTriggersOf(Object& facility, const Vec3& from) {
  facility.ForEachInTree([&](Object& object) {
    const auto* collider = object.Find<BoxCollider>();
    if (!collider || !collider->IsTrigger() || !object.ActiveInTree()) return;
    ExpectReachableWithin(from, object.Position(), Footprint(*collider), object.Path());
  });
}

void StageMapTest::CheckShopkeeper() {
  TakeTheShopkeepersView();
  GameCode& play = Play();
  const Vec3 start = At("MyselfStartPosition");
  for (UnlockableFacility* facility : Facilities()) {
    if (facility->IsOpen()) {
      CheckTriggersOf(facility->Owner(), start);
    } else if (facility->status == kUnlock) {
      CheckTriggersOf(*facility->objectDeplay.object, start);
      if (facility->moneyPile && facility->moneyPile->OutputMoney() > 0) {
        CheckTriggersOf(facility->Owner().Child("MoneyArea"), start);
      }
    }
  }
  if (!play.objectEntrance->IsOpen()) return;
  CheckTriggersOf(play.objectDustBox->Owner(), start);
  for (const std::string& marker : DropMarkersInUse()) {
    ExpectReachableNear(start, At(marker), kDropReach, marker);
    ExpectInside(At(marker), marker);
  }
  if (TableOpen(kTableForDeliveries)) {
    ExpectReachableNear(start, At("DeliveryAgentTarget/Target_Spot"), kClientReach,
                        "the delivery client");
  }
  if (play.objectSite->IsOpen()) ExpectFishGroundReachable(start, "the shopkeeper");
}

// Which drops can come in this build: most once the first table is open, the extra hands once
// there is someone to help, and the tokens that the stage has from the start.
std::vector<std::string> StageMapTest::DropMarkersInUse() {
  GameCode& play = Play();
  std::vector<std::string> markers;
  const auto use = [&](bool due, const std::string& marker) {
    if (due) markers.push_back("DropPosition/Position_" + marker);
  };
  for (int i = 0; i < DropCode::POSITION_MAX; ++i) use(TableOpen(0), std::to_string(i));
  use(play.objectSite->IsOpen(), "Worker");
  use(play.objectOffice[0]->IsOpen() || play.objectOffice[1]->IsOpen(), "Staff");
  use(TableOpen(kTableForRichMan), "RichMan");
  for (int i = 0; i < MainCode::kMapTokens; ++i) {
    use(game.Data().GetDataMap_MapOnToken(stage_, i) != 0, "Token" + std::to_string(i));
  }
  return markers;
}

// --- The tests

class StageMaps : public StageMapTest, public testing::WithParamInterface<int> {};

// The indices of the stage's tables in the balance.
std::set<int> TableRows(const DataCode& data, int stage) {
  std::set<int> rows;
  for (int row = 0; row < DataCode::TABLE_MAX; ++row) {
    if (data.GetDataTable_MapIndex(row) == stage) rows.insert(data.GetDataTable_TableIndex(row));
  }
  return rows;
}

// The paths, under the map, that the play loop, the agents and the drops look up.
std::vector<std::string> MapLookups() {
  std::vector<std::string> paths{"MyselfStartPosition",
                                 "MyselfZeroPosition",
                                 "DropPosition/Position_Worker",
                                 "DropPosition/Position_Staff",
                                 "DropPosition/Position_RichMan",
                                 "CustomerAgentTarget/Target_Start",
                                 "CustomerAgentTarget/Target_Entrance",
                                 "CustomerAgentTarget/Target_Home",
                                 "DeliveryAgentTarget/Target_Start",
                                 "DeliveryAgentTarget/Target_Entrance",
                                 "DeliveryAgentTarget/Target_Spot",
                                 "DeliveryAgentTarget/Target_Home",
                                 "CarAgentTarget/Target_Start",
                                 "CarAgentTarget/Target_Home",
                                 "MobAgentTarget/Center/Target_Start",
                                 "MobAgentTarget/Center/Limit_x0",
                                 "MobAgentTarget/Center/Limit_x1",
                                 "MobAgentTarget/Center/Limit_z0",
                                 "MobAgentTarget/Center/Limit_z1",
                                 "WorkerAgentTarget/Target_Start",
                                 "StaffAgentTarget/Target_Start",
                                 "Stage/KeepOutGroup0",
                                 "Stage/KeepOutGroup1",
                                 "prefabEntrance/Test Camera",
                                 "prefabCounter/StaffAgentTarget/Target_Put",
                                 "prefabDustBox/StaffAgentTarget/Target_Put",
                                 "prefabPackage/StaffAgentTarget/Target_Put",
                                 "prefabPackage/StaffAgentTarget/Target_Get",
                                 "prefabDriveThru/StaffAgentTarget/Target_Put"};
  const auto numbered = [&](const std::string& path, int count) {
    for (int i = 0; i < count; ++i) paths.push_back(path + std::to_string(i));
  };
  numbered("DropPosition/Position_", DropCode::POSITION_MAX);
  numbered("DropPosition/Position_Token", MainCode::kMapTokens);
  numbered("CarAgentTarget/Target_DriveThru", BuyerAgent::kQueuePlaces);
  numbered("prefabCounter/CustomerAgentTarget/Target_Counter", BuyerAgent::kQueuePlaces);
  numbered("MobAgentTarget/Center/Target_Random", DataCode::MOB_AGENT_MAX);
  for (int i = 0; i < DataCode::MAP_ON_PRODUCT_MAX; ++i) {
    paths.push_back(fmt::format("prefabProduct{}/WorkerAgentTarget/Target_Put", i));
    paths.push_back(fmt::format("prefabProduct{}/StaffAgentTarget/Target_Get", i));
  }
  return paths;
}

TEST_P(StageMaps, HasEveryObjectAndMarkerThatThePlayLooksUp) {
  Enter(GetParam(), kNewShop);
  for (const std::string& path : MapLookups()) EXPECT_TRUE(Map().FindChild(path)) << path;

  GameCode& play = Play();
  EXPECT_TRUE(play.objectEntrance && play.objectSite && play.objectCounter && play.objectDustBox &&
              play.objectDriveThru && play.objectPackage);
  for (int i = 0; i < DataCode::MAP_ON_PRODUCT_MAX; ++i) {
    EXPECT_TRUE(play.objectProduct[i]) << "product machine " << i;
    EXPECT_TRUE(play.objectOffice[i]) << "office " << i;
  }
  // A table for each of the stage's rows in the balance, and no more; later stages have more.
  const std::set<int> rows = TableRows(game.Data(), GetParam());
  if (GetParam() > 0) {
    EXPECT_GE(rows.size(), TableRows(game.Data(), GetParam() - 1).size());
  }
  std::set<int> tables;
  for (int i = 0; i < DataCode::MAP_ON_TABLE_MAX; ++i) {
    if (!play.objectTable[i]) continue;
    tables.insert(i);
    for (int chair = 0; chair < DataCode::TABLE_CHAIR_MAX; ++chair) {
      EXPECT_TRUE(play.objectTable[i]->Owner().FindChild(
          fmt::format("CustomerAgentTarget/Target_Table_Chair{}", chair)));
    }
    EXPECT_TRUE(play.objectTable[i]->Owner().FindChild("StaffAgentTarget/Target_Get"));
  }
  EXPECT_EQ(tables, rows);
  EXPECT_GE(tables.size(), 5u);
  EXPECT_LE(tables.size(), 12u);
}

// Each pad is used while its facility is for sale, when the rest may well be built around it.
TEST_P(StageMaps, TheShopkeeperReachesEachUnlockPadWithAllElseBuilt) {
  Enter(GetParam(), kAllOpen);
  TakeTheShopkeepersView();
  const Vec3 start = At("MyselfStartPosition");
  for (UnlockableFacility* facility : Facilities()) {
    facility->ChangeStatus(kUnlock);
    Surface().Rebuild();
    CheckTriggersOf(*facility->objectDeplay.object, start);
    facility->ChangeStatus(kOpen);
  }
}

// The shopkeeper is put there as the building appears around him.
TEST_P(StageMaps, NoWarpPointLiesInsideACollider) {
  Enter(GetParam(), kAllOpen);
  MyselfCode& myself = *Play().myselfCode;
  for (UnlockableFacility* facility : Facilities()) {
    const Vec3 warp = facility->objectWarpOffset->Position();
    myself.Warp(warp);
    myself.characterController->Move(Vec3(0));
    EXPECT_LT(Distance(Flat(myself.Owner().Position()), Flat(warp)), kWarpSlack)
        << facility->Owner().Name() << " at " << Named(warp) << " puts him at "
        << Named(myself.Owner().Position());
  }
}

// A pad as drawn on the floor, pressed: a square turned on the ground.
struct PadSquare {
  Vec2 middle;
  std::array<Vec2, 2> axes;
  Vec2 half;

  explicit PadSquare(const PayPad& pad) {
    const Object& sign = *pad.object;
    const Vec3 at = sign.Position();
    middle = {at.x, at.z};
    for (int i = 0; i < 2; ++i) {
      Vec3 local(0);
      local[i] = 1;
      const Vec3 axis = sign.ToWorld(local) - at;
      axes[i] = glm::normalize(Vec2(axis.x, axis.z));
    }
    half = pad.size / 2.0f * kPressedScale;
  }

  // The stretch that it covers along `axis`.
  std::pair<float, float> Span(const Vec2& axis) const {
    const float at = glm::dot(middle, axis);
    const float reach =
        half.x * std::abs(glm::dot(axes[0], axis)) + half.y * std::abs(glm::dot(axes[1], axis));
    return {at - reach, at + reach};
  }

  bool Contains(const Vec2& point) const {
    const Vec2 offset = point - middle;
    return std::abs(glm::dot(offset, axes[0])) <= half.x &&
           std::abs(glm::dot(offset, axes[1])) <= half.y;
  }
};

// Two squares are apart when some edge of one leaves the other wholly on its far side.
bool Apart(const PadSquare& a, const PadSquare& b) {
  for (const PadSquare* square : {&a, &b}) {
    for (const Vec2& axis : square->axes) {
      const auto [a_low, a_high] = a.Span(axis);
      const auto [b_low, b_high] = b.Span(axis);
      if (a_high <= b_low || b_high <= a_low) return true;
    }
  }
  return false;
}

// A facility's unlock pad and its level pad never show together; any two others may, pressed by
// his feet, as the shop is built in whatever order the player buys it. Nor does a building that
// appears put him on a pad, where he would pay without having chosen it.
TEST_P(StageMaps, NoTwoPadsAreDrawnOverEachOtherNorWarpHimOntoOne) {
  Enter(GetParam(), kNewShop);
  const std::vector<UnlockableFacility*> facilities = Facilities();
  for (std::size_t i = 0; i < facilities.size(); ++i) {
    for (const PayPad* pad : facilities[i]->Pads()) {
      const PadSquare square(*pad);
      for (std::size_t j = i + 1; j < facilities.size(); ++j) {
        for (const PayPad* other : facilities[j]->Pads()) {
          EXPECT_TRUE(Apart(square, PadSquare(*other)))
              << pad->object->Path() << " at " << Named(pad->object->Position()) << " and "
              << other->object->Path() << " at " << Named(other->object->Position());
        }
      }
      for (const UnlockableFacility* facility : facilities) {
        if (pad == &facility->objectDeplay) continue;  // it goes as he lands on it
        const Vec3 warp = facility->objectWarpOffset->Position();
        EXPECT_FALSE(square.Contains({warp.x, warp.z}))
            << facility->Owner().Name() << " puts him on " << pad->object->Path();
      }
    }
  }
}

// How far from his middle the cart reaches, whichever way he faces.
float CartReach(const MyselfCode& myself) {
  const Vec3 middle = Flat(myself.Owner().Position());
  float reach = 0;
  for (const Vec3& corner :
       myself.Owner().Get<BoxCollider>(std::string("angle/body/") + kCartCollider).Triangles()) {
    reach = std::max(reach, Distance(Flat(corner), middle));
  }
  return reach;
}

float DistanceTo(const Rect& rect, const Vec3& point) {
  const Vec2 at{point.x, point.z};
  return glm::length(glm::max(glm::max(rect.min - at, at - rect.max), Vec2(0)));
}

// The ways that the play sends him along, each from a place that he has to come to, to another:
// from anywhere on the fishing ground to each machine, from the machines to the counter, the
// packing station and the tables, from the counter to the tables, the packing station and the
// drive-thru, and from the packing station to the drive-thru.
std::vector<std::pair<std::string, std::string>> WaysOfThePlay(const GameCode& play) {
  const auto open = [](const auto& facility) { return facility && facility->IsOpen(); };
  const std::string counter = "prefabCounter/Counter/SupplyArea";
  std::vector<std::string> ends;
  if (open(play.objectPackage)) ends.emplace_back("prefabPackage/Package/SupplyArea");
  for (const auto& table : play.objectTable) {
    if (open(table)) ends.push_back(table->Owner().Name() + "/MoneyArea");
  }
  std::vector<std::pair<std::string, std::string>> ways;
  for (int i = 0; i < DataCode::MAP_ON_PRODUCT_MAX; ++i) {
    if (!open(play.objectProduct[i])) continue;
    const std::string machine = fmt::format("prefabProduct{}/Product/", i);
    for (const char* corner : {"", "/Limit_x0", "/Limit_x1", "/Limit_z0", "/Limit_z1"}) {
      ways.emplace_back(std::string("MobAgentTarget/Center") + corner, machine + "BushArea");
    }
    ways.emplace_back(machine + "StockArea", counter);
    for (const std::string& to : ends) ways.emplace_back(machine + "StockArea", to);
  }
  for (const std::string& to : ends) ways.emplace_back(counter, to);
  if (open(play.objectDriveThru)) {
    const std::string drive_thru = "prefabDriveThru/DriveThru/SupplyArea";
    ways.emplace_back("prefabCounter/MoneyArea", drive_thru);
    if (open(play.objectPackage)) ways.emplace_back("prefabPackage/Package/LotArea", drive_thru);
  }
  return ways;
}

constexpr float kFloorStep = WalkedFloor::kStep;
// Below the floor of any stage's shop.
constexpr float kSmallestShop = 500;

// Where the shopkeeper can walk from the entrance, and the nearest that he comes to each wall and
// building.
std::vector<Vec3> StageMapTest::WalkableFloor() {
  const WalkedFloor floor(*Play().myselfCode, At("MyselfStartPosition"));
  EXPECT_GT(static_cast<float>(floor.Reached().size()) * kFloorStep * kFloorStep, kSmallestShop)
      << "the walk found a corner of the shop, not all of it";
  return floor.Ends();
}

// Wherever he walks to, starting again puts him back there: none of it is taken for off the
// stage. Once before anything stands on the floor, and once with all the buildings, which he
// can walk behind.
TEST_P(StageMaps, EveryPlaceThatTheShopkeeperWalksToIsKeptAsHisSavedPlace) {
  for (const Build* build : {&kOpened, &kAllOpen}) {
    SCOPED_TRACE(build->name);
    Enter(GetParam(), *build);
    MainCode& main = game.Main();
    std::vector<Vec3> refused;
    const std::vector<Vec3> floor = WalkableFloor();
    for (const Vec3& place : floor) {
      main.data_position_x[GetParam()] = place.x;
      main.data_position_z[GetParam()] = place.z;
      if (!Play().myselfCode->SavedPlace()) refused.push_back(place);
    }
    EXPECT_TRUE(refused.empty()) << refused.size() << " of " << floor.size()
                                 << " places that he walks to are refused, such as "
                                 << Named(refused.empty() ? Vec3(0) : refused.front());
    if (build == &kAllOpen) {
      // A building that appears puts him behind it, as at the counter and the drive-thru window;
      // the walk comes there too.
      for (UnlockableFacility* facility : Facilities()) {
        const Vec3 warp = facility->objectWarpOffset->Position();
        EXPECT_TRUE(std::ranges::any_of(
            floor,
            [&](const Vec3& place) { return Distance(Flat(place), Flat(warp)) < kFloorStep; }))
            << "the walk never came behind " << facility->Owner().Name() << ", to " << Named(warp);
      }
    }
    game.Quit();
  }
}

// The camera looks down along (0, -25, 30), so what stands y high hides the ground 1.2 y behind it.
constexpr float kHiddenPerHeight = 30.0f / 25;
// What lies lower is on the ground, and hides nothing.
constexpr float kStandingHeight = 0.3f;
constexpr int kPadSamples = 6;
constexpr float kMostHidden = 0.1f;

// The triangles of a prop, as the camera sees them on the ground.
std::vector<std::array<Vec2, 3>> Silhouette(const Object& prop, const Mesh& mesh) {
  const std::vector<Vec3> corners = mesh.Positions();
  const std::vector<std::uint32_t> indices = mesh.Indices();
  std::vector<std::array<Vec2, 3>> triangles;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::array<Vec2, 3> shadow;
    float top = 0;
    for (int k = 0; k < 3; ++k) {
      const Vec3 at = prop.ToWorld(corners[indices[i + k]]);
      shadow[k] = {at.x, at.z + kHiddenPerHeight * at.y};
      top = std::max(top, at.y);
    }
    if (top > kStandingHeight) triangles.push_back(shadow);
  }
  return triangles;
}

// Whether `p` lies left of the line from `a` to `b`, by how much.
float LeftOf(const Vec2& a, const Vec2& b, const Vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool Covers(const std::array<Vec2, 3>& t, const Vec2& p) {
  if (std::abs(LeftOf(t[0], t[1], t[2])) < 1e-6f) return false;
  const float d0 = LeftOf(t[0], t[1], p), d1 = LeftOf(t[1], t[2], p), d2 = LeftOf(t[2], t[0], p);
  return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

// How much of `room` the triangles cover, on a grid of samples.
float HiddenShare(const std::vector<std::array<Vec2, 3>>& triangles, const Rect& room) {
  int hidden = 0;
  for (int i = 0; i < kPadSamples; ++i) {
    for (int j = 0; j < kPadSamples; ++j) {
      const Vec2 p = room.min + room.Size() * (Vec2(i, j) + 0.5f) / float(kPadSamples);
      hidden += std::ranges::any_of(triangles, [&](const auto& t) { return Covers(t, p); });
    }
  }
  return static_cast<float>(hidden) / (kPadSamples * kPadSamples);
}

// Pads and floor markings must read from the camera: no prop stands in front of one.
TEST_P(StageMaps, NoPropHidesAPlaceToStand) {
  Enter(GetParam(), kNewShop);
  std::vector<std::pair<std::string, Rect>> places;
  Map().ForEachInTree([&](Object& object) {
    const std::string& name = object.Name();
    const auto* trigger = object.Find<BoxCollider>();
    if (!trigger || !trigger->IsTrigger()) return;
    if (name.starts_with("prefabDeploy") || name == "prefabLevelUp" ||
        name.ends_with("AreaTrigger")) {
      places.emplace_back(object.Path(), Footprint(*trigger));
    }
  });
  for (const auto& prop : Map().Child("Stage/Props").Children()) {
    const auto* renderer = prop->Find<MeshRenderer>();
    if (!renderer || prop->Find<Orbit>() || prop->Find<NavAgent>()) continue;
    const auto triangles = Silhouette(*prop, *renderer->mesh);
    Rect reach{Vec2(1e9f), Vec2(-1e9f)};
    for (const auto& triangle : triangles) {
      for (const Vec2& corner : triangle)
        reach = {glm::min(reach.min, corner), glm::max(reach.max, corner)};
    }
    for (const auto& [place, room] : places) {
      if (reach.Intersection(room).Empty()) continue;
      const float share = HiddenShare(triangles, room);
      EXPECT_LE(share, kMostHidden) << prop->Name() << " at " << Named(prop->Position())
                                    << " hides " << share << " of " << place;
    }
  }
}

// People are about this tall.
constexpr float kBodyHeight = 2.5f;
// A foot that touches what is drawn is no body inside it.
constexpr float kMostOverlap = 0.05f;
constexpr float kBucket = 2;
// A sample of the ground under him stands for the square about it.
constexpr float kPlanSample = 0.25f;

// What is drawn of the walls and of the solid props, as it stands on the floor from above: the
// triangles that rise above the ground and below his head, bucketed by where they lie.
class DrawnObstacles {
 public:
  explicit DrawnObstacles(Object& stage) {
    Add(stage.Child("WallLooks"), *stage.Get<MeshRenderer>("WallLooks").mesh);
    for (const auto& prop : stage.Child("Props").Children()) {
      if (prop->Find<BoxCollider>()) Add(*prop, *prop->Get<MeshRenderer>().mesh);
    }
  }

  void Add(const Object& object, const Mesh& mesh) {
    const std::vector<Vec3> corners = mesh.Positions();
    const std::vector<std::uint32_t> indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      std::array<Vec3, 3> at;
      for (int k = 0; k < 3; ++k) at[k] = object.ToWorld(corners[indices[i + k]]);
      const auto [low, high] = std::minmax({at[0].y, at[1].y, at[2].y});
      if (high < kStandingHeight || low > kBodyHeight) continue;
      const Triangle triangle{Vec2(at[0].x, at[0].z), Vec2(at[1].x, at[1].z),
                              Vec2(at[2].x, at[2].z), object.Path()};
      Rect reach{glm::min(glm::min(triangle.a, triangle.b), triangle.c),
                 glm::max(glm::max(triangle.a, triangle.b), triangle.c)};
      for (int x = Cell(reach.min.x); x <= Cell(reach.max.x); ++x) {
        for (int z = Cell(reach.min.y); z <= Cell(reach.max.y); ++z) {
          buckets_[{x, z}].push_back(triangles_.size());
        }
      }
      triangles_.push_back(triangle);
    }
  }

  // The chairs of the open tables, which stop nobody, since guests sit on them, but which no cart
  // is seen inside.
  void AddChairs(const GameCode& play) {
    for (const auto& table : play.objectTable) {
      if (!table || !table->IsOpen()) continue;
      for (int i = 0; i < DataCode::TABLE_CHAIR_MAX; ++i) {
        const Object& seat = table->objectBody->Child(fmt::format("Chair{}/seat", i));
        Add(seat, *seat.Get<MeshRenderer>().mesh);
      }
    }
  }

  // How deep a body of `radius` standing at `point` goes into what is drawn, and into which; 0
  // when clear.
  std::pair<float, std::string> Overlap(const Vec3& point, float radius) const {
    const Vec2 at{point.x, point.z};
    std::pair<float, std::string> deepest{0, ""};
    for (int x = Cell(at.x - radius); x <= Cell(at.x + radius); ++x) {
      for (int z = Cell(at.y - radius); z <= Cell(at.y + radius); ++z) {
        const auto bucket = buckets_.find({x, z});
        if (bucket == buckets_.end()) continue;
        for (const std::size_t i : bucket->second) {
          const float depth = radius - triangles_[i].DistanceTo(at);
          if (depth > deepest.first) deepest = {depth, triangles_[i].owner};
        }
      }
    }
    return deepest;
  }

  // The same for all that `plan` covers, put down at `point`.
  std::pair<float, std::string> Overlap(const Vec3& point, const Rect& plan) const {
    std::pair<float, std::string> deepest{0, ""};
    for (float x = plan.min.x; x <= plan.max.x; x += kPlanSample) {
      for (float z = plan.min.y; z <= plan.max.y; z += kPlanSample) {
        deepest = std::max(deepest, Overlap(point + Vec3(x, 0, z), kPlanSample / 2));
      }
    }
    return deepest;
  }

 private:
  struct Triangle {
    Vec2 a, b, c;
    std::string owner;

    float DistanceTo(const Vec2& p) const {
      if (Covers({a, b, c}, p)) return 0;
      return std::min({Along(a, b, p), Along(b, c, p), Along(c, a, p)});
    }
    static float Along(const Vec2& from, const Vec2& to, const Vec2& p) {
      const Vec2 edge = to - from;
      const float length = glm::dot(edge, edge);
      const float t = length > 0 ? std::clamp(glm::dot(p - from, edge) / length, 0.0f, 1.0f) : 0;
      return glm::distance(p, from + edge * t);
    }
  };

  static int Cell(float coordinate) { return static_cast<int>(std::floor(coordinate / kBucket)); }

  std::vector<Triangle> triangles_;
  std::map<std::pair<int, int>, std::vector<std::size_t>> buckets_;
};

// What he walks into stops him where it is drawn: nowhere that he can walk to does his body stand
// inside a wall or a solid prop, as seen from above.
TEST_P(StageMaps, NowhereThatHeWalksToDoesHeStandInsideADrawnWallOrASolidProp) {
  Enter(GetParam(), kOpened);
  const DrawnObstacles drawn(Map().Child("Stage"));
  MyselfCode& myself = *Play().myselfCode;
  float radius = 0;
  for (const Vec3& corner : myself.characterController->Triangles()) {
    radius = std::max(radius, Distance(Flat(corner), Flat(myself.Owner().Position())));
  }
  std::map<std::string, std::pair<float, Vec3>> inside;
  for (const Vec3& place : WalkableFloor()) {
    const auto [depth, owner] = drawn.Overlap(place, radius);
    if (depth > kMostOverlap && depth > inside[owner].first) inside[owner] = {depth, place};
  }
  for (const auto& [owner, deepest] : inside) {
    ADD_FAILURE() << "at " << Named(deepest.second) << " he stands " << deepest.first << " deep in "
                  << owner;
  }
}

// The shots' far views stand him where his walk takes him, with all of him in the clear: his body
// nowhere that it has to step out of, and his cart in no wall or solid prop as drawn.
TEST_P(StageMaps, TheFarViewsStandHimWhereHisWalkTakesHimWithHisCartInTheClear) {
  Enter(GetParam(), kAllOpen);
  const DrawnObstacles drawn(Map().Child("Stage"));
  MyselfCode& myself = *Play().myselfCode;
  const Rect plan = DrawnPlan(myself);
  const FarViews far(game);
  ASSERT_EQ(far.Corners().size(), 4u);
  for (const Vec3& view : far.Corners()) {
    myself.Warp(view);
    myself.characterController->Move(Vec3(0));
    EXPECT_LT(Distance(Flat(myself.Owner().Position()), Flat(view)), kWarpSlack)
        << "at " << Named(view) << " his body stands in something solid";
    const auto deepest = drawn.Overlap(view, plan);
    EXPECT_LE(deepest.first, kMostOverlap) << "at " << Named(view) << " his cart stands "
                                           << deepest.first << " deep in " << deepest.second;
  }
}

// The ways that he can have walked onto a pad, as the stick turns him.
constexpr float kArrivals[] = {0, 90, 180, 270};

// A building that appears puts him beside it, whichever way he walked onto its pad: his body where
// nothing pushes it out, and all that he shows on floor that he walks over, clear of the walls,
// the solid props and the chairs as drawn, and out of the bin's reach, which would take his load.
TEST_P(StageMaps, EachWarpStandsHimWithHisCartInTheClear) {
  Enter(GetParam(), kAllOpen);
  DrawnObstacles drawn(Map().Child("Stage"));
  drawn.AddChairs(Play());
  const Rect bin = Footprint(Play().objectDustBox->Owner().Get<BoxCollider>("Trigger"));
  MyselfCode& myself = *Play().myselfCode;
  const WalkedFloor floor(myself, At("MyselfStartPosition"));
  for (UnlockableFacility* facility : Facilities()) {
    for (const float arrival : kArrivals) {
      myself.SetAngle(arrival);
      myself.Warp(*facility->objectWarpOffset);
      const Vec3 warp = myself.Owner().Position();
      const std::string what =
          fmt::format("{} at {}, come on at {}", facility->Owner().Name(), Named(warp), arrival);
      myself.characterController->Move(Vec3(0));
      EXPECT_LT(Distance(Flat(myself.Owner().Position()), Flat(warp)), kWarpSlack)
          << what << ": his body stands in something solid";
      const Rect plan = DrawnPlan(myself);
      EXPECT_TRUE(floor.Clear(warp, plan)) << what << ": his cart stands in a building or a wall";
      const auto [depth, owner] = drawn.Overlap(warp, plan);
      EXPECT_LE(depth, kMostOverlap)
          << what << ": his cart stands " << depth << " deep in " << owner;
      const Rect cart{OnPlan(warp) + plan.min, OnPlan(warp) + plan.max};
      EXPECT_TRUE(cart.Intersection(bin).Empty()) << what << ": the bin takes his load";
    }
  }
}

std::string StageName(const testing::TestParamInfo<int>& info) {
  return fmt::format("Stage{}", info.param + 1);
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageMaps, testing::Range(0, DataCode::USE_MAP_MAX), StageName);

std::string BuildName(const testing::TestParamInfo<std::tuple<int, const Build*>>& info) {
  return fmt::format("Stage{}_{}", std::get<0>(info.param) + 1, std::get<1>(info.param)->name);
}

class StageBuilds : public StageMapTest,
                    public testing::WithParamInterface<std::tuple<int, const Build*>> {};

TEST_P(StageBuilds, EveryoneReachesThePlacesThatTheyUse) {
  const auto [stage, build] = GetParam();
  Enter(stage, *build);
  CheckCustomersAndClients();
  CheckCars();
  CheckWorkersAndFish();
  CheckStaff();
  CheckShopkeeper();
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageBuilds,
                         testing::Combine(testing::Range(0, DataCode::USE_MAP_MAX),
                                          testing::ValuesIn(kBuilds)),
                         BuildName);

class StageBins : public StageMapTest,
                  public testing::WithParamInterface<std::tuple<int, const Build*>> {};

// A player's walk strays about this far from the shortest one.
constexpr float kStraying = 1.0f;

// Whatever the cart carries, the bin takes at a touch: nowhere on the ways that the play asks him
// to walk does it come within his reach, from the first sales, when the first stage's barriers
// still stand, to the whole shop.
TEST_P(StageBins, StandOffTheWaysThatThePlayAsksHimToWalk) {
  const auto [stage, build] = GetParam();
  Enter(stage, *build);
  TakeTheShopkeepersView();
  MyselfCode& myself = *Play().myselfCode;
  const Rect bin = Footprint(Play().objectDustBox->Owner().Get<BoxCollider>("Trigger"));
  const float reach = CartReach(myself) + kStraying;
  Walker walker(game);
  // On all but the first stage the first touch brings up the shop, which he closes.
  walker.WalkTo(At("MyselfStartPosition") + kForward);
  if (Play().CheckWindowOpen()) Play().PushedButtonShopClose();
  for (const auto& [from, to] : WaysOfThePlay(Play())) {
    myself.Warp(At(from));
    Vec3 nearest{1e9f};
    walker.step = [&] {
      game.Step();
      const Vec3 here = myself.Owner().Position();
      if (DistanceTo(bin, here) < DistanceTo(bin, nearest)) nearest = here;
    };
    EXPECT_TRUE(walker.WalkTo(At(to))) << from << " to " << to;
    EXPECT_GT(DistanceTo(bin, nearest), reach)
        << "from " << from << " to " << to << " he passes the bin at " << Named(nearest);
  }
}

INSTANTIATE_TEST_SUITE_P(AllStages, StageBins,
                         testing::Combine(testing::Range(0, DataCode::USE_MAP_MAX),
                                          testing::Values(&kFirstSales, &kSecondTable, &kAllOpen)),
                         BuildName);

}  // namespace
}  // namespace tide
