/*
 * Walks agents over a flat floor, 90 units square with its top at y = 0, and checks where they go
 * as boxes appear, vanish or are switched off. The floor's collider and the surface share one map
 * object and buildings are its children, while agents are separate objects of the world, so hiding
 * the map leaves them in place. Some tests rebuild the surface by hand after a change; the others
 * leave it to the frames they run. A destination only requests a path, which is found once frames
 * run.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace tide {
namespace {

class Walking : public WorldTest {
 protected:
  Walking() { map.Add<BoxCollider>(Vec3(90, 1, 90), Vec3(0, -0.5f, 0)); }

  // The size gives the extents along x and z. The box is 2 high and its centre is raised by 1, so
  // with at.y = 0 it stands on the floor.
  Collider& Building(const Vec3& at, const Vec2& size) {
    return map.AddChild("building", at).Add<BoxCollider>(Vec3(size.x, 2, size.y), kUp);
  }

  NavAgent& Agent(const Vec3& at) {
    Object& object = world.CreateObject("agent");
    object.SetPosition(at);
    return object.Add<NavAgent>();
  }

  static Vec3 At(const NavAgent& agent) { return agent.Owner().Position(); }

  Object& map = world.CreateObject("map");
  NavSurface& surface = map.Add<NavSurface>();
};

TEST_F(Walking, AgentsGoRoundABuildingAndAllStopExactlyOnOneMarker) {
  Building({0, 0, 5}, {8, 2});
  const Vec3 marker(0.37f, 0, 10.11f);
  NavAgent& first = Agent({0, 0.5f, 0});
  NavAgent& second = Agent({1, 0, 0});
  second.auto_braking = false;
  first.SetDestination(marker);
  second.SetDestination(marker);
  EXPECT_TRUE(first.PathPending());

  EXPECT_TRUE(RunUntil(
      [&] {
        // The building spans x from -4 to 4 and z from 4 to 6, and the first agent must keep 0.2
        // clear of it, hence 4.2 and 1.2. This runs with every check of the condition, so a short
        // cut through the box on the way fails too.
        EXPECT_FALSE(std::abs(At(first).x) < 4.2f && std::abs(At(first).z - 5) < 1.2f);
        return At(first) == marker && At(second) == marker;
      },
      5));
  RunFrames(2);
  EXPECT_EQ(first.Velocity(), Vec3(0));
  EXPECT_EQ(first.RemainingDistance(), 0);
}

TEST_F(Walking, AnAgentKeepsItsSpeedTurnsStopsAndResumes) {
  NavAgent& agent = Agent(Vec3(0));
  agent.speed = 2;
  agent.SetDestination({30, 0, 0});
  RunFor(1);
  EXPECT_TRUE(Near(agent.Velocity(), {2, 0, 0}));
  EXPECT_TRUE(Near(agent.Owner().Forward(), kRight, 0.01f));
  agent.stopped = true;
  RunFor(1);
  EXPECT_NEAR(agent.RemainingDistance(), 28, 0.1f);
  agent.stopped = false;
  RunFor(1);
  EXPECT_NEAR(At(agent).x, 4, 0.1f);

  // Switching an agent off drops its destination: moved to x = -9 and switched on again, it stays
  // there instead of setting out for x = 30.
  agent.SetEnabled(false);
  agent.Owner().SetPosition({-9, 0, 0});
  agent.SetEnabled(true);
  RunFor(1);
  EXPECT_EQ(At(agent), Vec3(-9, 0, 0));
}

TEST_F(Walking, ARebuildBakesOnlyTheTilesThatChanged) {
  Collider& table = Building({6, 0, 6}, {2, 2});
  EXPECT_GT(surface.Rebuild(), 50);
  // Nothing up to the next rebuild may cost a tile: the table ends as it was baked, and triggers,
  // movers, a box 3 above the floor and boxes outside the map do not count.
  table.Owner().SetActive(false);
  table.Owner().SetActive(true);
  Building({20, 0, 20}, {2, 2}).AsTrigger();
  Building({30, 0, 20}, {2, 2}).AsMover();
  Building({30, 3, 30}, {2, 2});  // a roof
  world.CreateObject("not of the map").Add<BoxCollider>(Vec3(3));
  EXPECT_EQ(surface.Rebuild(), 0);
  EXPECT_FALSE(surface.Sample({6, 0, 6}, 1));

  table.Owner().SetActive(false);
  EXPECT_EQ(surface.Rebuild(), 1);
  EXPECT_EQ(surface.Sample({6, 3, 6}, 1), Vec3(6, 0, 6));
}

TEST_F(Walking, ANewBuildingPushesOutWhomItCoversAndTurnsOthersAside) {
  NavAgent& covered = Agent({2, 0, 10});
  NavAgent& passing = Agent({0, 0, 0});
  passing.SetDestination({0, 0, 20});
  RunFor(1);
  // Covers x from -3 to 3 and z from 6 to 14. From x = 2 the nearest way out is past x = 3, and
  // the covered agent must land about 0.5 beyond that edge within one frame.
  Building({0, 0, 10}, {6, 8});
  surface.Rebuild();
  RunFrames(1);
  EXPECT_TRUE(Near(At(covered), {3.5f, 0, 10}, 0.21f));
  EXPECT_TRUE(RunUntil([&] { return std::abs(At(passing).x) > 3; }, 5));
  EXPECT_TRUE(RunUntil([&] { return At(passing) == Vec3(0, 0, 20); }, 10));
}

TEST_F(Walking, AnAgentWaitsAtAClosedDoorAndGoesOnOnceItOpens) {
  // The walls reach x = -50.7 and 50.7, past the floor's edges at 45, and leave a gap from -0.7 to
  // 0.7 that the door fills, so no way leads round.
  Building({-25.7f, 0, 5}, {50, 1});
  Building({25.7f, 0, 5}, {50, 1});
  Collider& door = Building({0, 0, 5}, {1.4f, 1});
  NavAgent& agent = Agent(Vec3(0));
  agent.SetDestination({0, 0, 9});
  RunFor(5);
  EXPECT_LT(At(agent).z, 4.5f);
  EXPECT_FALSE(surface.Reachable(Vec3(0), {0, 0, 9}));
  door.SetEnabled(false);
  surface.Rebuild();
  EXPECT_TRUE(RunUntil([&] { return At(agent) == Vec3(0, 0, 9); }, 8));
}

TEST_F(Walking, AnAgentWaitsUntilThereIsASurface) {
  map.SetActive(false);
  NavAgent& agent = Agent(kUp);
  agent.SetDestination({3, 0, 0});
  RunFor(1);
  EXPECT_EQ(At(agent), kUp);
  map.SetActive(true);
  EXPECT_TRUE(RunUntil([&] { return At(agent) == Vec3(3, 0, 0); }, 2));
}

// Near-equal ways round an obstacle must not make an agent that is told again and again dither.
TEST_F(Walking, EveryMarkerClearOfACrowdedFloorIsReachedByAShortWay) {
  Random random(3);
  std::vector<Vec3> markers;
  for (int x = -36; x <= 36; x += 8) {
    for (int z = -36; z <= 36; z += 8) {
      const Vec3 at(x + random.Float(-0.5f, 0.5f), 0, z + random.Float(-0.5f, 0.5f));
      const Vec2 size(random.Float(1, 4), random.Float(1, 4));
      Object& building = Building(at, size).Owner();
      if (random.Chance(0.3f)) building.SetRotation(Yaw(random.Float(0, 90)));
      // Lies 0.75 outside the building's side in its own space, so the rotation must be set before
      // this.
      markers.push_back(building.ToWorld({size.x / 2 + 0.75f, 0, 0}));
    }
  }
  surface.Rebuild();
  for (const Vec3& marker : markers) {
    const Vec3 start = markers[random.Int(0, markers.size())];
    ASSERT_TRUE(surface.Reachable(start, marker)) << marker.x << ", " << marker.z;
    NavAgent& agent = Agent(start);
    agent.speed = 6;
    const auto arrived = [&] {
      agent.SetDestination(marker + kUp * random.Float(0, 1));
      return Distance(At(agent), marker) < 0.01f;
    };
    // For a straight distance of 48 this allows (60 + 6) / 6 = 11 seconds; a start that is the
    // marker itself still gets 1 second.
    EXPECT_TRUE(RunUntil(arrived, (Distance(start, marker) * 1.25f + 6) / agent.speed));
    agent.Owner().Destroy();
  }
}

}  // namespace
}  // namespace tide
