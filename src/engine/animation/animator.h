#pragma once

#include <map>

#include "engine/animation/animated.h"

namespace tide {

// Holds its object in one of several named states, each a clip. Whatever an earlier state moved
// and the present one does not goes back to rest. A state that does not loop keeps its last pose.
//
// Time stands still while the object is hidden: the state is kept, and calls made meanwhile take
// effect when it is shown. A state that was never added throws.
class Animator : public Animated {
 public:
  using Condition = std::function<bool(const Animator&)>;

  // The first state added is the default one.
  Animator& Add(std::string state, Clip clip);
  // Fades from `from` to `to` as soon as `when` holds, or without one when `from` has played out.
  Animator& AddTransition(std::string_view from, std::string_view to, Condition when = nullptr);
  // The state plays as fast as the float parameter says.
  Animator& DriveSpeed(std::string_view state, std::string parameter);

  // Jumps to a state at a fraction of its length.
  void Play(std::string_view state, float normalized_time = 0);
  // Blends into the start of a state, over a fraction of the present state's length.
  void CrossFade(std::string_view state, float normalized_duration);
  void SetNormalizedTime(float normalized_time);

  const std::string& State() const { return NameAt(state_); }
  // In seconds, and never 0, so that it is safe to divide by.
  float StateLength() const;
  // Counts on past 1 in a state that loops.
  float NormalizedTime() const { return static_cast<float>(time_ / StateLength()); }

  // A parameter that was never set reads as 0 or false.
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }

 private:
  struct Transition {
    int from;
    int to;
    Condition when;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  void Enter(int state, float time, float fade_seconds);
  void TakeTransition();
  void ApplyPose();

  std::vector<Transition> transitions_;
  std::map<int, std::string> speed_parameters_;
  std::map<std::string, float, std::less<>> parameters_;
  int state_ = kNone;
  double time_ = 0;
  float fade_seconds_ = 0;
  float faded_seconds_ = 0;
  // Whether the state has yet to take its first pose, and whether it has taken its last.
  bool entering_ = false;
  bool settled_ = true;
};

}  // namespace tide
