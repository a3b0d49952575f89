/*
 * Checks triggers, a walking character and a rigid body by the events they raise and the places
 * they reach. Triggers and the rigid body advance with the world's frames, and a witness on the
 * object under test notes the events until a test takes them. The character is moved by direct
 * calls instead, in steps of one frame time, without stepping the world. Boxes made by the shared
 * helper are all named "box", which is the name that contact events then carry.
 */
#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerLeave(Collider& other) override { Note("leave", other); }
  void OnContactBegin(Collider& other) override { Note("begin", other); }
  void OnContactEnd(Collider& other) override { Note("end", other); }
  void Note(const std::string& what, Collider& other) {
    events.push_back(what + " " + other.Owner().Name());
  }
  // Leaves the list empty, so the next check sees just the events raised since this one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

class PhysicsTest : public WorldTest {
 protected:
  Object& Place(const std::string& name, const Vec3& position) {
    Object& object = world.CreateObject(name);
    object.SetPosition(position);
    return object;
  }

  Collider& Box(const Vec3& center, const Vec3& size, float yaw = 0) {
    Object& box = Place("box", center);
    box.SetRotation(Yaw(yaw));
    return box.Add<BoxCollider>(size);
  }
};

class Triggers : public PhysicsTest {
 protected:
  // Both shapes overlap at the origin from the start, and the cart alone is a mover. The first
  // frame therefore raises an enter on both sides.
  Triggers() {
    pad.Add<BoxCollider>(Vec3(2, 1, 2)).AsTrigger();
    cart.Add<SphereCollider>(0.5f).AsTrigger().AsMover();
  }

  Object& pad = Place("pad", Vec3(0));
  Object& cart = Place("cart", Vec3(0));
  Witness& at_pad = pad.Add<Witness>();
  Witness& at_cart = cart.Add<Witness>();
};

TEST_F(Triggers, TellBothSidesOnceAndOnlyAboutMovers) {
  // Overlaps the pad's corner, but neither of the two is a mover, so no event may name it.
  Place("fish", {-1, 0, -1}).Add<SphereCollider>(0.5f).AsTrigger();
  RunFrames(3);
  // The cart's bounds begin at 0.95, inside the pad's edge at 1, but the pad's corner is 0.45 away
  // on both axes, or 0.64 in all, more than the radius of 0.5.
  cart.SetPosition({1.45f, 0, 1.45f});  // the bounds still overlap, the shapes do not
  RunFrames(3);
  EXPECT_THAT(at_pad.Take(), ElementsAre("enter cart", "leave cart"));
  EXPECT_THAT(at_cart.Take(), ElementsAre("enter pad", "leave pad"));
  pad.SetLocalScale(Vec3(2));
  RunFrames(1);
  EXPECT_THAT(at_pad.Take(), ElementsAre("enter cart"));
}

TEST_F(Triggers, HidingRaisesLeaveOnlyWhenItOutlastsTheFrame) {
  RunFrames(1);
  at_pad.Take();
  pad.SetActive(false);
  pad.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(at_pad.Take(), IsEmpty());
  pad.SetActive(false);
  RunFrames(2);
  EXPECT_THAT(at_pad.Take(), ElementsAre("leave cart"));
  pad.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(at_pad.Take(), ElementsAre("enter cart"));
}

TEST_F(Triggers, ComeInOrderOfCreationAndSurviveDestruction) {
  Place("later", Vec3(0)).Add<SphereCollider>(1).AsTrigger();
  // Switching the pad off and on enables it after "later", yet it must still be reported first.
  // Its destruction afterwards raises no leave at the cart.
  pad.SetActive(false);
  pad.SetActive(true);
  RunFrames(1);
  pad.Destroy();
  RunFrames(3);
  EXPECT_THAT(at_cart.Take(), ElementsAre("enter pad", "enter later"));
}

class Walker : public PhysicsTest {
 protected:
  Walker() { Box({0, -0.5f, 0}, {90, 1, 90}); }

  // Returns how far it went in all, which shows any trembling.
  float Walk(const Vec3& velocity, float seconds) {
    float travelled = 0;
    // Starting half a frame in keeps rounding from adding or losing a step: at 60 frames a second,
    // 0.3 seconds gives 18 steps.
    for (float t = kFrameTime / 2; t < seconds; t += kFrameTime) {
      const Vec3 before = walker.Position();
      // A steady fall of 5 units a second is added, so a walk with no velocity still presses the
      // walker to the floor.
      controller.Move((velocity - kUp * 5.0f) * kFrameTime);
      travelled += Distance(before, walker.Position());
    }
    return travelled;
  }

  Object& walker = Place("walker", Vec3(0));
  CharacterController& controller = walker.Add<CharacterController>(0.5f, 2);
};

TEST_F(Walker, FallsToTheFloorAndRestsThereAnywhere) {
  Random random(1);
  for (int i = 0; i < 50; ++i) {
    const Vec3 spot(random.Float(-44, 44), 0, random.Float(-44, 44));
    // Starts up to 0.3 inside the floor or 1 above it. Falling at 5 a second for 0.3 seconds
    // covers 1.5, enough for the highest start.
    walker.SetPosition(spot + kUp * random.Float(-0.3f, 1));
    Walk(Vec3(0), 0.3f);
    ASSERT_TRUE(Near(walker.Position(), spot));
    ASSERT_EQ(Walk(Vec3(0), 0.2f), 0);
    ASSERT_TRUE(controller.Grounded());
  }
}

TEST_F(Walker, SlidesAlongAWallOfManyBoxesWithoutCatching) {
  // The boxes form one face at z = 0.5, which the walker, with its radius of 0.5, touches from the
  // start. It must keep its full 6 units a second along x across the seams, 12 in 2 seconds.
  for (float x = 0; x < 20; x += 2) Box({x, 1, 1}, {2, 2, 1});
  Walk({6, 0, 6}, 2);
  EXPECT_TRUE(Near(walker.Position(), {12, 0, 0}, 0.05f));
}

TEST_F(Walker, SlidesRoundAnOuterCorner) {
  // The box begins at x = 0.3, so it overlaps the walker's path by 0.2 and has to push it aside.
  Box({1.3f, 1, 3}, {2, 2, 2});
  Walk({0, 0, 6}, 2);
  EXPECT_GT(walker.Position().z, 9);
}

TEST_F(Walker, ComesToRestInCornersOfAnyAngleAndGetsOutAgain) {
  for (const float half_angle : {15.0f, 45.0f, 70.0f}) {
    SCOPED_TRACE(half_angle);
    Collider& left = Box({0, 1, 6}, {0.1f, 2, 30}, half_angle);
    Collider& right = Box({0, 1, 6}, {0.1f, 2, 30}, -half_angle);
    walker.SetPosition(Vec3(0));
    Walk({0.5f, 0, 8}, 3);
    // The walls cross at z = 6. The walker's centre stays its radius plus half a wall's thickness,
    // 0.55, from the middle of both: at 45 degrees that is 0.55 / 0.707 = 0.78 before the
    // crossing, at z = 5.22.
    const float corner = 6 - 0.55f / std::sin(Radians(half_angle));
    EXPECT_TRUE(Near(walker.Position(), {0, 0, corner}, 0.05f));
    EXPECT_LT(Walk({0.5f, 0, 8}, 1), 0.005f);
    EXPECT_NEAR(Walk({0, 0, -1}, 1), 1, 0.01f);
    left.SetEnabled(false);
    right.SetEnabled(false);
  }
}

TEST_F(Walker, PassesNoWallAtAnySpeedUnlessThePairIsSwitchedOff) {
  // A single triangle without thickness. A move of 30 in one call must still stop at z = 2.5, one
  // radius before it.
  Collider& sheet = Place("sheet", {0, 0, 3})
                        .Add<MeshCollider>(std::vector<Vec3>{{-9, -1, 0}, {9, -1, 0}, {0, 9, 0}},
                                           std::vector<std::uint32_t>{0, 1, 2});
  Box({0, 1, 6}, {9, 2, 0.02f});
  Box({0, 1, 4}, Vec3(1)).AsTrigger();
  controller.Move({0, 0, 30});
  EXPECT_TRUE(Near(walker.Position(), {0, 0, 2.5f}, 0.02f));
  sheet.SetContactsWith(controller, false);
  controller.Move({0, 0, 30});
  EXPECT_TRUE(Near(walker.Position(), {0, 0, 5.5f}, 0.02f));
}

TEST_F(Walker, StepsOutBesideABuildingThatAppearsOnIt) {
  // Covers the walker, with its nearest side at x = -1.5. The walker must leave sideways to about
  // one radius beyond that side, not climb to the top at 0.8.
  Box({0.5f, 0.4f, 0}, {4, 0.8f, 6});
  Walk(Vec3(0), 0.1f);
  EXPECT_TRUE(Near(walker.Position(), {-2.1f, 0, 0}, 0.15f));
}

TEST_F(PhysicsTest, ARigidBodyFliesLandsAndFallsThroughWhatIsSwitchedOff) {
  Collider& floor = Box({0, -0.5f, 0}, {90, 1, 90});
  Object& crate = Place("crate", {0, 1, 0});
  Collider& shape = crate.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
  Witness& witness = crate.Add<Witness>();
  // With a mass of 2 the impulse gives a velocity of 2 along x and 4.905 upwards. Gravity of 9.81
  // brings it back to its starting height after exactly 1 second, at x = 2.
  crate.Add<RigidBody>(2).AddImpulse({4, 9.81f, 0});
  RunFor(1);
  EXPECT_TRUE(Near(crate.Position(), {2, 1, 0}, 0.1f));
  RunFor(3);
  EXPECT_NEAR(crate.Position().y, 0, 0.02f);
  EXPECT_EQ(witness.Take().back(), "begin box");

  floor.SetContactsWith(shape, false);
  RunFor(1);
  EXPECT_LT(crate.Position().y, -4);
  EXPECT_THAT(witness.Take(), ElementsAre("end box"));
}

}  // namespace
}  // namespace tide
