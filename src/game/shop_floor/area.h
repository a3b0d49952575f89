#pragma once

namespace tide {

// Paces repeated work. The first step is due at once.
class StepTimer {
 public:
  // Payments, collections and hand-overs all go at this pace.
  static constexpr float kStepSeconds = 0.05f;

  // Counts `seconds` off. When that makes a step due, it says so and starts the next period.
  bool Due(float seconds, float period = kStepSeconds) {
    left_ -= seconds;
    if (left_ > 0) return false;
    left_ = period;
    return true;
  }

  void Reset() { left_ = 0; }
  // Puts the next step off.
  void Wait(float seconds) { left_ = seconds; }

 private:
  float left_ = 0;
};

// A place where standing does work step by step. Everyone served there shares its timer.
class Area {
 public:
  StepTimer timer;

  explicit operator bool() const { return inside_; }

  void Hit(bool inside) {
    inside_ = inside;
    if (inside) timer.Reset();
  }

  // For work that goes on after the cart has left, until the owner ends it with Hit(false).
  void Latch(bool inside) {
    if (inside && !inside_) Hit(true);
  }

 private:
  bool inside_ = false;
};

}  // namespace tide
