/*
 * Follows the life of objects and components through the world's frames, mostly by a story to
 * which components and a system append what happens to them. Tests act between frames and then
 * compare the story, or a value, with what the frames should have done. Destroying an object and
 * loading a scene are requests that the frame carries out at its end, so what they affect is still
 * there until then. The frame clock runs at 60 a second, which the tests of timed sequences count
 * on.
 */
#include "support/world_test.h"

#include <gmock/gmock.h>
#include <sigc++/sigc++.h>

#include <thread>

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Story = std::vector<std::string>;

class Teller : public Component {
 public:
  explicit Teller(Story& story) : story_(story) {}
  void Tell(const std::string& event) { story_.push_back(event); }

  std::function<void()> on_create;
  std::function<void()> on_frame;

 private:
  void OnCreate() override {
    if (on_create) on_create();
    Tell("create");
  }
  void OnEnable() override { Tell("enable"); }
  void OnDisable() override { Tell("disable"); }
  void OnFirstFrame() override { Tell("first"); }
  void OnFrame() override {
    // The hook runs before the event is told, so a hook that throws leaves no "frame" in the
    // story.
    if (on_frame) on_frame();
    Tell("frame");
  }
  void OnLateFrame() override { Tell("late"); }
  void OnDestroy() override { Tell("destroy"); }

  Story& story_;
};

struct PhaseTeller : System {
  explicit PhaseTeller(World&) {}
  void Step(Phase phase) override {
    // Indexed by the value of the phase, so the names must stand in the order of the enumeration.
    constexpr std::array kNames{"input", "physics", "tweens", "agents", "animation", "after"};
    if (story) story->push_back(kNames[static_cast<int>(phase)]);
  }
  Story* story = nullptr;
};

struct StoryHolder {
  Story story;  // a base, so that it outlives the world
};

class Scenes : public StoryHolder, public WorldTest {
 protected:
  Teller& AddTeller(const std::string& name) { return world.CreateObject(name).Add<Teller>(story); }
};

TEST_F(Scenes, AFrameRunsInItsFixedOrder) {
  Teller& teller = AddTeller("teller");
  world.Use<PhaseTeller>().story = &story;
  world.RegisterScene("next", [&](World&) { story.push_back("scene"); });
  // The thread is joined before the frame starts, so the call is certain to be queued by then and
  // its place in the story is fixed.
  std::thread([&] { world.Post([&] { story.push_back("posted"); }); }).join();
  teller.Delay(0, [&] { story.push_back("delayed"); });
  // Asked for before the frame, yet the object still gets its whole first frame. The scene is
  // loaded last of all, after the old object is gone.
  teller.Owner().Destroy();
  world.LoadScene("next");
  RunFrames(1);
  EXPECT_THAT(story, ElementsAre("create", "enable", "input", "posted", "first", "physics", "frame",
                                 "delayed", "tweens", "agents", "animation", "late", "after",
                                 "disable", "destroy", "scene"));
}

TEST_F(Scenes, AStallIsNotOneHugeStep) {
  world.Step(30);
  EXPECT_EQ(world.DeltaTime(), World::kMaxFrameTime);
}

TEST_F(Scenes, CreationWaitsUntilTheOutermostTemplateIsWired) {
  Object* found = nullptr;
  const Template inner = [&](Object& root) {
    // The object it looks for is added after the inner template has returned. Finding it proves
    // that the creation of inner components waits for the outer template too.
    root.Add<Teller>(story).on_create = [&] { found = world.Find("added later"); };
  };
  world.Instantiate([&](Object& root) {
    world.Instantiate(inner, &root);
    root.AddChild("added later");
  });
  EXPECT_NE(found, nullptr);
  EXPECT_THAT(story, ElementsAre("create", "enable"));
}

TEST_F(Scenes, HiddenObjectsAreNotSteppedOrFoundByNameButHaveAPath) {
  Object& root = world.CreateObject("root");
  Object& leaf = root.AddChild("branch").AddChild("leaf");
  leaf.Add<Teller>(story);
  RunFrames(1);
  // Drops the events of the first frame. What remains shows that three hidden frames tell nothing
  // and that the first-frame call is not repeated when the leaf comes back.
  story.clear();

  root.Child("branch").SetActive(false);
  RunFrames(3);
  EXPECT_EQ(world.Find("leaf"), nullptr);
  // A path finds the leaf although its branch is hidden, unlike the search by name above.
  EXPECT_EQ(root.FindChild("branch/leaf"), &leaf);

  root.Child("branch").SetActive(true);
  RunFrames(1);
  EXPECT_EQ(world.Find("leaf"), &leaf);
  EXPECT_THAT(story, ElementsAre("disable", "enable", "frame", "late"));
}

TEST_F(Scenes, ALoadSparesOnlyKeptObjects) {
  const Ref<Object> kept = world.CreateObject("kept");
  // Refers to a child, so this also shows that children go with their parent. Afterwards the
  // reference tests false and using it throws.
  const Ref<Object> lost = world.CreateObject("lost").AddChild("child");
  world.KeepAcrossScenes(*kept);
  world.RegisterScene("next", [](World& w) { w.CreateObject("new"); });
  world.LoadScene("next");
  EXPECT_TRUE(lost);
  RunFrames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
  EXPECT_THROW(lost->Name(), std::logic_error);
  EXPECT_NE(world.Find("new"), nullptr);
}

Task<int> SlowDouble(int value) {
  co_await Seconds(0.3f);
  if (value < 0) throw std::runtime_error("negative");
  co_return value * 2;
}

// Writes through the pointer after each wait, so the value must outlive the sequence.
Sequence DoubleTwice(int* value) {
  *value = co_await SlowDouble(*value);
  *value = co_await SlowDouble(*value);
}

TEST_F(Scenes, SequencesAwaitTasksOnTheFrameClock) {
  int value = 1;
  AddTeller("teller").Start(DoubleTwice(&value));
  // A wait of 0.3 seconds is 18 frames: the value is still 1 after 17, doubles on the 18th and
  // doubles again on the 36th, so no frame is lost between the two tasks.
  RunFrames(17);
  EXPECT_EQ(value, 1);
  RunFrames(1);
  EXPECT_EQ(value, 2);
  RunFrames(18);
  EXPECT_EQ(value, 4);
}

TEST_F(Scenes, SequencesDelayedCallsAndSubscriptionsEndWithTheirOwner) {
  int value = 1;
  sigc::signal<void(const std::string&)> signal;
  Teller& teller = AddTeller("teller");
  teller.Start(DoubleTwice(&value));
  teller.Delay(0.2f, [&] { value = -1; });
  signal.connect(sigc::mem_fun(teller, &Teller::Tell));
  teller.Owner().Destroy();
  RunFor(1);
  // Clears what the destruction itself told, so that anything in the story afterwards would have
  // come from the signal.
  story.clear();
  signal.emit("heard");
  EXPECT_EQ(value, 1);
  EXPECT_THAT(story, IsEmpty());
}

TEST_F(Scenes, AFailingStepIsLoggedOnceWithItsPathAndStopsNothingElse) {
  Story faulty_story;
  Teller& faulty = world.CreateObject("shop").AddChild("till").Add<Teller>(faulty_story);
  faulty.on_frame = [] { throw std::runtime_error("jammed"); };
  // A negative value makes the awaited task throw after its wait, which ends this sequence with an
  // error while its owner goes on through all 30 frames.
  int value = -1;
  AddTeller("sound").Start(DoubleTwice(&value));
  RunFrames(30);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("shop/till: jammed", HasSubstr("negative")));
  EXPECT_EQ(std::ranges::count(story, "frame"), 30);
  // The story of this teller is a local that ends before the world does. The component would still
  // tell its end to it, so it is removed while the story exists.
  faulty.Owner().Remove(faulty);
}

TEST_F(Scenes, TransformsAreLeftHandedAndEulerAnglesApplyZThenXThenY) {
  EXPECT_TRUE(Near(Yaw(90) * kForward, kRight));
  EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Z takes right to up, X takes up to forward and Y takes forward to right, back where it began.
  // Another order would end elsewhere.
  EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
  EXPECT_TRUE(Near(ToEuler(FromEuler({20, -130, 45})), {20, -130, 45}));
  EXPECT_TRUE(Near(LookRotation({1, 1, 0}) * kForward, Normalized({1, 1, 0})));

  Object& parent = world.CreateObject("parent");
  Object& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_TRUE(Near(child.Position(), {0, 0, 1}));
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
  // Leaving the parent keeps the place, turn and scale in the world: the child is at x = 2, and
  // one unit forward is still 2 along x, giving 4.
  child.SetParent(nullptr);
  EXPECT_TRUE(Near(child.ToWorld(kForward), {4, 0, 0}));
}

TEST_F(Scenes, ATapShorterThanAFrameIsSeenAsAPressAndThenARelease) {
  // Both come before any frame. The release is held back for a frame, so that code which looks
  // once a frame sees the press.
  world.pointer.Press({5, 5});
  world.pointer.Release({6, 6});
  RunFrames(1);
  EXPECT_TRUE(world.pointer.Pressed() && world.pointer.Held());
  RunFrames(1);
  EXPECT_TRUE(world.pointer.Released() && !world.pointer.Held());
}

TEST(RandomNumbers, IntegersExcludeTheUpperBoundAndFollowTheSeed) {
  Random random(7);
  Random twin(7);
  std::array<int, 3> seen{};
  for (int i = 0; i < 300; ++i) {
    const int value = random.Int(0, 3);
    ASSERT_EQ(value, twin.Int(0, 3));
    ++seen.at(value);
  }
  // About 100 of each value are expected in 300 draws, so 50 leaves ample room. A value outside
  // the range would already have thrown at the count above.
  EXPECT_THAT(seen, testing::Each(testing::Gt(50)));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Int(4, 4), 4);
}

}  // namespace
}  // namespace tide
