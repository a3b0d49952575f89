/*
 * Queues device events and replays them into per-frame state, ending each frame's share at a press
 * or release.
 */
#include "engine/scene/pointer.h"

#include <utility>

namespace tide {

void Pointer::Move(const Vec2& position) {
  if (!events_.empty() && events_.back().kind == Event::kMove) events_.pop_back();
  events_.push_back({Event::kMove, position});
}

void Pointer::BeginFrame() {
  pressed_ = released_ = false;
  wheel_ = std::exchange(pending_wheel_, 0.0f);
  while (!events_.empty() && !pressed_ && !released_) {
    const Event event = events_.front();
    events_.pop_front();
    position_ = event.position;
    // A press while held, or a release while not held, only updates the position, and the loop
    // goes on.
    pressed_ = event.kind == Event::kPress && !held_;
    released_ = event.kind == Event::kRelease && held_;
  }
  if (pressed_) claimed_ = false;
  if (pressed_ || released_) held_ = pressed_;
}

}  // namespace tide
