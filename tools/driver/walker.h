#pragma once

#include <functional>

#include "driver/game_driver.h"

namespace tide {

class GameCode;

// Walks the shopkeeper as a player does: by dragging a finger over the screen.
class Walker {
 public:
  explicit Walker(GameDriver& driver) : driver_(driver) {}

  // Runs each frame; whoever has more to do in a frame replaces it.
  std::function<void()> step = [this] { driver_.Step(); };

  // Lifts the finger on getting there. False when there is no way, or no progress on it.
  bool WalkTo(const Vec3& goal);
  bool WalkTo(std::string_view path) { return WalkTo(driver_.Get(path).Position()); }

 private:
  GameCode& Game() const;
  void Steer(const Vec3& direction);
  void Lift();

  GameDriver& driver_;
};

}  // namespace tide
