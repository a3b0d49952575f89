#pragma once

#include <deque>

#include "engine/core/math.h"

namespace tide {

// The finger. Positions are screen pixels from the bottom left.
class Pointer {
 public:
  // Fed by the device at any time. Each frame sees at most one press or release, so a tap that
  // is shorter than a frame is not lost.
  void Move(const Vec2& position);
  void Press(const Vec2& position) { events_.push_back({Event::kPress, position}); }
  void Release(const Vec2& position) { events_.push_back({Event::kRelease, position}); }
  void Scroll(float notches) { pending_wheel_ += notches; }

  const Vec2& Position() const { return position_; }
  bool Pressed() const { return pressed_; }
  bool Held() const { return held_; }  // also in the frame of the press
  bool Released() const { return released_; }
  float Wheel() const { return wheel_; }  // notches in this frame, positive away from the user

  // The interface claims a touch that began on one of its elements, until the next press.
  void Claim() { claimed_ = true; }
  bool Claimed() const { return claimed_; }

  void BeginFrame();

 private:
  struct Event {
    enum Kind { kMove, kPress, kRelease } kind;
    Vec2 position;
  };

  std::deque<Event> events_;
  Vec2 position_{0};
  float pending_wheel_ = 0;
  float wheel_ = 0;
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  bool claimed_ = false;
};

}  // namespace tide
