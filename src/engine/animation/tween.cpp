/*
 * Runs sequences of timed steps on scene objects. A Tween only builds: its calls append steps to a
 * shared Timeline, which the world's Stepper owns and advances once in each tween phase. Handles
 * hold weak pointers, so they go quiet once the Stepper drops a timeline that has completed, was
 * killed or lost its owner. Step times count from the moment the tween was made.
 */
#include "engine/animation/tween.h"

#include <limits>
#include <optional>

#include "engine/scene/world.h"

namespace tide {
namespace {

enum class Space { kWorld, kLocal };

// Sets an object to how it should stand when a fraction of a step's time has gone.
using Motion = std::function<void(Object&, float)>;

Motion Travel(Space space, const Vec3& end, float height, Ease ease) {
  // The start is read at the first call, not when the step is appended, so a step picks up where
  // the earlier ones left the object.
  return [=, start = std::optional<Vec3>()](Object& object, float t) mutable {
    if (!start) start = space == Space::kWorld ? object.Position() : object.LocalPosition();
    // A parabola over plain time, not eased time: with height 2 it adds 1.5 at t = 0.25, 2 at t =
    // 0.5 and nothing at either end.
    const Vec3 hop = kUp * (4 * height * t * (1 - t));
    // The last call sets `end` itself, so no rounding error is left behind.
    const Vec3 position = t < 1 ? Lerp(*start, end, Eased(ease, t)) + hop : end;
    space == Space::kWorld ? object.SetPosition(position) : object.SetLocalPosition(position);
  };
}

Motion Turn(Space space, const Quat& end, Ease ease) {
  return [=, start = std::optional<Quat>()](Object& object, float t) mutable {
    if (!start) start = space == Space::kWorld ? object.Rotation() : object.LocalRotation();
    const Quat rotation = t < 1 ? Slerp(*start, end, Eased(ease, t)) : end;
    space == Space::kWorld ? object.SetRotation(rotation) : object.SetLocalRotation(rotation);
  };
}

}  // namespace

struct Tween::Step {
  Ref<Object> object;
  Motion motion;
  float start = 0;
  float seconds = 0;
  bool done = false;
};

struct Tween::Timeline {
  Ref<Component> owner;
  double started_at = 0;
  std::vector<Step> steps;
  float length = 0;
  bool joining = false;
  bool alive = true;
  // Shared by the whole timeline: a second Chase or a SetEnd redirects each chase step in it.
  Vec3 chased{0};
  std::function<void()> on_step;
  std::function<void()> on_complete;

  void Advance(double now) {
    // Subtracted as doubles first, so a long-running clock costs no precision.
    const auto elapsed = static_cast<float>(now - started_at);
    for (Step& step : steps) {
      if (step.done || elapsed < step.start) continue;
      // Decided before the motion runs, so that the final call gets exactly 1 however late the
      // frame is. A step of 0 seconds is done at once and never reaches the division below.
      step.done = elapsed >= step.start + step.seconds;
      // A Wait has no object and an empty motion, which must not be called. If an object is gone,
      // its step still takes up its time.
      if (!step.object) continue;
      step.motion(*step.object, step.done ? 1 : (elapsed - step.start) / step.seconds);
    }
    if (on_step) on_step();
    // on_step may have killed the tween, and then on_complete must not run.
    if (!alive || elapsed < length) return;
    // Cleared first, so that Active() is already false inside on_complete.
    alive = false;
    if (on_complete) on_complete();
  }
};

class Tween::Stepper : public System {
 public:
  explicit Stepper(World& world) : world_(world) {}

  void Step(Phase phase) override {
    if (phase != Phase::kTweens) return;
    // Callbacks may start further tweens, which wait for the next frame.
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
      // Refers to the timeline itself, not to its slot: a callback that starts a tween may
      // reallocate the vector.
      Timeline& timeline = *timelines[i];
      if (!timeline.alive || !timeline.owner) continue;
      timeline.owner->Guard([&] { timeline.Advance(world_.Time()); });
    }
    // Erased only after the loop, which goes by index. Dropping the pointer here is what empties
    // the handles.
    std::erase_if(timelines, [](const auto& each) { return !each->alive || !each->owner; });
  }

  std::vector<std::shared_ptr<Timeline>> timelines;

 private:
  World& world_;
};

Tween::Tween(Component& owner) {
  World& world = owner.GetWorld();
  timeline_ = world.Use<Stepper>().timelines.emplace_back(
      std::make_shared<Timeline>(Timeline{.owner = owner, .started_at = world.Time()}));
}

Tween& Tween::Move(Object& object, const Vec3& end, float seconds, Ease ease) {
  return Jump(object, end, 0, seconds, ease);
}

Tween& Tween::Rotate(Object& object, const Quat& end, float seconds, Ease ease) {
  return Append(seconds, {object, Turn(Space::kWorld, end, ease)});
}

Tween& Tween::RotateLocal(Object& object, const Quat& end, float seconds, Ease ease) {
  return Append(seconds, {object, Turn(Space::kLocal, end, ease)});
}

Tween& Tween::Jump(Object& object, const Vec3& end, float height, float seconds, Ease ease) {
  return Append(seconds, {object, Travel(Space::kWorld, end, height, ease)});
}

Tween& Tween::JumpLocal(Object& object, const Vec3& end, float height, float seconds, Ease ease) {
  return Append(seconds, {object, Travel(Space::kLocal, end, height, ease)});
}

Tween& Tween::Wait(float seconds) { return Append(seconds, {}); }

Tween& Tween::Join() {
  // With no step yet there is nothing to join, and Append would read back() of an empty vector.
  if (const auto timeline = timeline_.lock()) timeline->joining = !timeline->steps.empty();
  return *this;
}

Tween& Tween::Chase(Object& object, const Vec3& end, float speed) {
  SetEnd(end);
  // The timeline owns this step, and so outlives it.
  const auto chase = [timeline = timeline_.lock().get(), speed](Object& chaser, float /*t*/) {
    const float stride = speed * chaser.GetWorld().DeltaTime();
    chaser.SetPosition(MoveTowards(chaser.Position(), timeline->chased, stride));
  };
  // An endless step makes the timeline's length infinite, so OnComplete never runs and a later
  // step starts only if it is joined.
  return Append(std::numeric_limits<float>::infinity(), {object, chase});
}

void Tween::SetEnd(const Vec3& end) {
  if (const auto timeline = timeline_.lock()) timeline->chased = end;
}

Tween& Tween::OnStep(std::function<void()> call) {
  if (const auto timeline = timeline_.lock()) timeline->on_step = std::move(call);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (const auto timeline = timeline_.lock()) timeline->on_complete = std::move(call);
  return *this;
}

void Tween::Kill() {
  if (const auto timeline = timeline_.lock()) timeline->alive = false;
}

bool Tween::Active() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->alive && timeline->owner;
}

Tween& Tween::Append(float seconds, Step step) {
  if (const auto timeline = timeline_.lock()) {
    // Taking the flag also resets it, so one Join covers one step.
    const bool joined = std::exchange(timeline->joining, false);
    // After steps of 1 and 2 seconds the length is 3. A joined step of 4 seconds starts at 1 with
    // the second step and stretches the length to 5, where the next one starts.
    step.start = joined ? timeline->steps.back().start : timeline->length;
    step.seconds = seconds;
    timeline->length = std::max(timeline->length, step.start + seconds);
    timeline->steps.push_back(std::move(step));
  }
  return *this;
}

}  // namespace tide
