/*
 * Plays clips, animator states and tweens on small trees of objects, moves the world's time on by
 * set spans and compares the poses with values worked out by hand. The fixtures build their
 * objects anew for each test, in the order of declaration, since later members are made from
 * earlier ones. Where the easing is linear, the expected place is simply the elapsed share of the
 * way.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/tinted.h"
#include "support/world_test.h"

namespace tide {
namespace {

constexpr Ease kLinear = Ease::kLinear;

// The least that an alpha track can work on: a component that is also Tinted, whose color can be
// read back.
struct Paint : Component, Tinted {};

// The offset adds to where the object stands: a part at {5, 0, 0} slid by {0, 2, 0} ends at {5, 2,
// 0} after one second.
Clip Slide(const std::string& path, const Vec3& by) {
  return Clip::Once(1).Offset(path, {{0, {0, 0, 0}}, {1, by, kLinear}});
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : {kLinear, Ease::kSmooth, Ease::kInQuad, Ease::kOutQuad, Ease::kInOutQuart,
                          Ease::kInBack, Ease::kOutBack, Ease::kOutBounce}) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6);
    for (int i = 0; i < 1000; ++i) {
      // A step of 0.001 in time may change the value by 0.006, so a curve may be six times as
      // steep as the straight line, but no steeper.
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.006);
    }
  }
  // The first half of this curve is 8 * t^4, and 8 / 256 = 1 / 32.
  EXPECT_FLOAT_EQ(Eased(Ease::kInOutQuart, 0.25f), 1 / 32.0f);
}

class Clips : public WorldTest {
 protected:
  Object& root = world.CreateObject("root");
  Object& part = root.AddChild("part", {5, 0, 0});
  ClipPlayer& player = root.Add<ClipPlayer>().Add("slide", Slide("part", {0, 2, 0}));
};

TEST_F(Clips, DriveEveryKindOfTrackFromTheFirstPoseToTheLast) {
  Paint& paint = part.Add<Paint>();
  Object& lamp = root.AddChild("lamp");
  float size = 0;
  player.Add("all", Slide("part", {0, 2, 0})
                        .Rotation("part", {{0, {0, 0, 0}}, {1, {0, 360, 0}, kLinear}})
                        .Scale("", {{0, 0.5f}, {1, 1}})
                        .Alpha("part", {{0, 0}, {1, 1, kLinear}})
                        .Visible("lamp", {{0, false}, {0.5f, true}})
                        .Value("", [&](Object&, float value) { size = value; }, {{0, 3}, {1, 7}}));
  player.Play("all");
  // No frame has run yet: Play itself must set the first pose.
  EXPECT_EQ(root.LocalScale(), Vec3(0.5f));

  RunFor(0.25f);
  EXPECT_TRUE(Near(part.LocalPosition(), {5, 0.5f, 0}));
  // A quarter of the full turn is 90 degrees, which brings forward round to the right.
  EXPECT_TRUE(Near(part.Forward(), kRight));
  EXPECT_NEAR(paint.color.a, 0.25f, 1e-3);
  EXPECT_FALSE(lamp.Active());
  EXPECT_TRUE(player.IsPlaying("all"));
  EXPECT_FALSE(player.IsPlaying("slide"));

  // 1.05 seconds in all, past the last keys: the clip must still leave exactly their values
  // behind.
  RunFor(0.8f);
  EXPECT_FALSE(player.IsPlaying("all"));
  EXPECT_EQ(size, 7);
  EXPECT_TRUE(lamp.Active());
}

TEST_F(Clips, OffsetsNeverPileUpButFollowAnObjectThatTheGameMoved) {
  for (int i = 0; i < 3; ++i) {
    player.Play("slide");
    RunFor(0.5f);
  }
  // Each replay starts from the part's own place, not from where the last one was cut off;
  // otherwise three half slides would add up to y 3.
  EXPECT_TRUE(Near(part.LocalPosition(), {5, 1, 0}));
  part.SetLocalPosition({9, 0, 0});
  player.SetSpeed("slide", 2);
  player.Play("slide");
  // At double speed a quarter of a second covers half the clip, so y is 1, now counted from the
  // new x of 9.
  RunFor(0.25f);
  EXPECT_TRUE(Near(part.LocalPosition(), {9, 1, 0}));
}

TEST_F(Clips, HidingEndsAClipButARedrawDoesNot) {
  player.Play("slide");
  RunFor(0.25f);
  // Hidden and shown again with no frame between, the clip plays on: two quarters of a second make
  // y 1.
  root.SetActive(false);
  root.SetActive(true);
  RunFor(0.25f);
  EXPECT_TRUE(Near(part.LocalPosition(), {5, 1, 0}));

  root.SetActive(false);
  // A frame passes while the object is hidden, so the clip ends, and it ends in its last pose
  // rather than halfway.
  RunFrames(1);
  EXPECT_TRUE(Near(part.LocalPosition(), {5, 2, 0}));
  root.SetActive(true);
  part.SetLocalPosition(Vec3(0));  // a pooled object is put to a new use
  RunFrames(1);
  EXPECT_EQ(part.LocalPosition(), Vec3(0));
}

TEST_F(Clips, RunOutOnAHiddenObject) {
  root.SetActive(false);
  player.Play("slide");
  // Play is accepted on a hidden object, and the clip must still run out, or anything waiting for
  // its end would wait forever.
  EXPECT_TRUE(player.IsPlaying("slide"));
  RunFor(1.1f);
  EXPECT_FALSE(player.IsPlaying("slide"));
}

TEST_F(Clips, AnAutoplayLoopStartsWhenShownAndWraps) {
  root.SetActive(false);
  player.AddAutoplay("bob", Clip::Loop(1).Position("part", {{0, Vec3(0)}, {1, kUp, kLinear}}));
  RunFrames(1);
  root.SetActive(true);
  RunFor(2.25f);
  // The loop has wrapped twice, which leaves 0.25 of its third round.
  EXPECT_TRUE(Near(part.LocalPosition(), {0, 0.25f, 0}));
}

TEST_F(Clips, MistakesInTheContentThrow) {
  // Add takes a path that leads nowhere; it is looked up, and refused, in Play.
  player.Add("stray", Slide("missing", kUp));
  EXPECT_THROW(player.Play("stray"), std::logic_error);
  EXPECT_THROW(player.Play("unknown"), std::logic_error);
  // Keys must come in order of time, which is checked as the track is built.
  EXPECT_THROW(Clip::Once(1).Scale("", {{1, 0}, {0, 1}}), std::logic_error);
}

class Figure : public WorldTest {
 protected:
  Object& root = world.CreateObject("figure");
  Object& arm = root.AddChild("skin_a").AddChild("arm");
  Object& other_arm = root.AddChild("skin_b").AddChild("arm");
  Animator& animator = root.Add<Animator>()
                           .Add("idle", Clip::Loop(2))
                           .Add("raise", Clip::Loop(1).Position("*/arm", {{0, {0, 4, 0}}}))
                           .Add("reach", Slide("*/arm", {2, 0, 0}));
};

TEST_F(Figure, CrossFadesIntoAStateAndBackToRest) {
  // The fade is given as a share of the state being left, so it lasts one second here, and after
  // 0.25 seconds the arm has a quarter of raise's y 4.
  animator.CrossFade("raise", 0.5f);  // half of idle's two seconds
  RunFor(0.25f);
  EXPECT_TRUE(Near(arm.LocalPosition(), {0, 1, 0}));
  RunFor(1);
  // Leaving raise, which lasts one second, the same 0.5 takes half a second. Idle has no track for
  // the arm, so the fade leads to its rest position.
  animator.CrossFade("idle", 0.5f);
  RunFor(0.25f);
  EXPECT_TRUE(Near(arm.LocalPosition(), {0, 2, 0}));
  RunFor(0.3f);
  EXPECT_EQ(arm.LocalPosition(), Vec3(0));
  EXPECT_THROW(animator.Play("unknown"), std::logic_error);
}

TEST_F(Figure, MovesOnlyTheSkinThatIsShown) {
  other_arm.Parent()->SetActive(false);
  animator.Play("reach");
  RunFor(0.5f);
  EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0, 0}));
  EXPECT_EQ(other_arm.LocalPosition(), Vec3(0));
  other_arm.Parent()->SetActive(true);
  // The skin that was hidden catches up with the current pose within one frame of being shown.
  RunFrames(1);
  EXPECT_EQ(other_arm.LocalPosition(), arm.LocalPosition());
}

TEST_F(Figure, ACallMadeWhileHiddenTakesEffectWhenShown) {
  root.SetActive(false);
  // Reach starts halfway, at x 1. The three seconds spent hidden do not advance it, and the pose
  // is there as soon as the object is shown, before any frame runs.
  animator.Play("reach", 0.5f);
  RunFor(3);
  root.SetActive(true);
  EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0, 0}));
}

TEST_F(Figure, ParametersDriveTransitionsAndSpeed) {
  // Idle waits for its condition however often it loops. The transition without a condition is
  // taken when reach ends, and at pace 0.5 its one second lasts two: 1.9 seconds are still reach,
  // 2.1 are raise.
  animator.AddTransition("idle", "reach", [](const Animator& a) { return a.GetBool("go"); })
      .AddTransition("reach", "raise")
      .DriveSpeed("reach", "pace");
  RunFor(3);
  EXPECT_EQ(animator.State(), "idle");
  animator.SetBool("go", true);
  animator.SetFloat("pace", 0.5f);
  RunFor(1.9f);
  EXPECT_EQ(animator.State(), "reach");
  RunFor(0.2f);
  EXPECT_EQ(animator.State(), "raise");
}

class Tweens : public WorldTest {
 protected:
  Component& owner = world.CreateObject("owner").Add<Component>();
  Object& parent = world.CreateObject("parent");
  Object& item = parent.AddChild("item");
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, StepsFollowJoinAndWait) {
  // Join runs the turn alongside the first move. So both fill the first second, the wait the next,
  // and the way back the third.
  Tween tween = Tween(owner)
                    .Move(item, {4, 0, 0}, 1, kLinear)
                    .Join()
                    .Rotate(item, Yaw(180), 1, kLinear)
                    .Wait(1)
                    .Move(item, Vec3(0), 1)
                    .OnComplete(count);
  RunFor(0.5f);
  EXPECT_TRUE(Near(item.Position(), {2, 0, 0}));
  EXPECT_NEAR(item.Forward().z, 0, 1e-3);
  RunFor(1.4f);
  EXPECT_EQ(item.Position(), Vec3(4, 0, 0));
  RunFor(0.6f);
  // The last move names no easing; halfway through its time the default has covered three quarters
  // of the way, leaving 1 of 4.
  EXPECT_TRUE(Near(item.Position(), {1, 0, 0}));
  RunFor(1);
  EXPECT_EQ(item.Position(), Vec3(0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.Active());
}

TEST_F(Tweens, ALocalJumpGoesWithItsParent) {
  // The parent moves after the jump has begun, yet carries it along. Halfway the item is at x 1
  // and at the full height of 3.
  Tween(owner).JumpLocal(item, {2, 0, 0}, 3, 1, kLinear);
  parent.SetPosition({0, 0, 10});
  RunFor(0.5f);
  EXPECT_TRUE(Near(item.Position(), {1, 3, 10}));
}

TEST_F(Tweens, AChaseFollowsItsEndUntilKilled) {
  Vec3 goal(1, 0, 0);
  Tween tween = Tween(owner).Chase(item, goal, 2).OnComplete(count);
  // The callback refers to both locals, so they must live as long as the chase runs.
  tween.OnStep([&] { tween.SetEnd(goal); });
  RunFor(1);
  EXPECT_EQ(item.Position(), goal);
  goal.x = 100;
  RunFrames(61);
  tween.Kill();
  RunFor(1);
  // The 2 is a speed: about one second takes the item from x 1 to x 3. Reaching the first goal did
  // not complete the tween, and neither does Kill.
  EXPECT_TRUE(Near(item.Position(), {3, 0, 0}));
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, EndWithTheirOwnerButOutliveTheirObject) {
  Tween(owner).Move(item, kUp, 0.5f).OnComplete(count);
  Tween orphan = Tween(owner).Wait(2).OnComplete(count);
  item.Destroy();
  RunFor(1);
  owner.Owner().Destroy();
  RunFor(2);
  // The move completes although its item is gone, while the wait, cut off with its owner after one
  // of its two seconds, never reports completion.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(orphan.Active());
  // Killing a tween that has already ended must do no harm.
  orphan.Kill();
}

}  // namespace
}  // namespace tide
