/*
 * Runs a state machine whose states are clips. Enter only records the new state and its fade, and
 * ApplyPose later carries them out through the Rig. Each frame Animate first looks for a
 * transition, then moves time on and poses, until the state has settled.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"

namespace tide {
namespace {

constexpr float kShortestState = 0.001f;
constexpr float kTransitionSeconds = 0.1f;

}  // namespace

Animator& Animator::Add(std::string state, Clip clip) {
  AddClip(std::move(state), std::move(clip));
  // Only the first state finds kNone here, which makes it the default.
  if (state_ == kNone) Enter(0, 0, 0);
  return *this;
}

Animator& Animator::AddTransition(std::string_view from, std::string_view to, Condition when) {
  transitions_.push_back({IndexOf(from), IndexOf(to), std::move(when)});
  return *this;
}

Animator& Animator::DriveSpeed(std::string_view state, std::string parameter) {
  speed_parameters_[IndexOf(state)] = std::move(parameter);
  return *this;
}

void Animator::Play(std::string_view state, float normalized_time) {
  const int index = IndexOf(state);
  Enter(index, normalized_time * ClipAt(index).Length(), 0);
  // While hidden, `entering_` stays set and OnEnable takes the pose instead.
  if (Running()) ApplyPose();
}

void Animator::CrossFade(std::string_view state, float normalized_duration) {
  const int index = IndexOf(state);
  // The length is that of the state being left, as Enter has not run yet: 0.25 of a 0.4 s state
  // fades for 0.1 s.
  Enter(index, 0, normalized_duration * StateLength());
}

void Animator::SetNormalizedTime(float normalized_time) { Play(State(), normalized_time); }

float Animator::StateLength() const { return std::max(ClipAt(state_).Length(), kShortestState); }

void Animator::SetFloat(std::string_view parameter, float value) {
  parameters_[std::string(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnEnable() {
  SetAnimating(true);
  if (entering_) ApplyPose();
}

void Animator::OnDisable() { SetAnimating(false); }

void Animator::Animate() {
  TakeTransition();
  // A settled state needs frames only to watch for transitions. This also returns early for an
  // Animator without states, whose index is still kNone.
  if (settled_) return SetAnimating(!transitions_.empty());
  const auto driven = speed_parameters_.find(state_);
  // A speed parameter that was never set reads as 0 and holds the state still, while the fade
  // below runs on in real time.
  time_ += DeltaTime() * (driven == speed_parameters_.end() ? 1 : GetFloat(driven->second));
  faded_seconds_ += DeltaTime();
  ApplyPose();
}

void Animator::Enter(int state, float time, float fade_seconds) {
  state_ = state;
  time_ = time;
  fade_seconds_ = fade_seconds;
  faded_seconds_ = 0;
  entering_ = true;
  settled_ = false;
  SetAnimating(true);
}

void Animator::TakeTransition() {
  // The first match in the order of adding wins, and at most one is taken per frame.
  for (const Transition& transition : transitions_) {
    if (transition.from != state_) continue;
    if (transition.when ? transition.when(*this) : NormalizedTime() >= 1) {
      return Enter(transition.to, 0, kTransitionSeconds);
    }
  }
}

void Animator::ApplyPose() {
  Rig& rig = RigFor(state_);
  const Clip& clip = ClipAt(state_);
  const bool first = std::exchange(entering_, false);
  if (first) rig.BeginFade(state_);
  const float fade = faded_seconds_ < fade_seconds_ ? faded_seconds_ / fade_seconds_ : 1;
  // A clip shorter than its fade holds its last pose until the fade is done.
  settled_ = fade >= 1 && clip.IsOverAfter(time_);
  // The first and last poses reach hidden matches of a "*" too, so that these are not left in a
  // stale pose.
  rig.Pose(state_, clip.TimeAfter(time_), fade,
           first || settled_ ? Rig::Reach::kAll : Rig::Reach::kShown);
}

}  // namespace tide
