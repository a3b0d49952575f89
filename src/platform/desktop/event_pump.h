#pragma once

#include "engine/core/math.h"

namespace tide {

class GlWindow;
class Pointer;

// Turns the window's events, and the signals that end a process, into a finger and a life cycle.
class EventPump {
 public:
  explicit EventPump(const GlWindow& window);

  // Handles everything that has happened since the last call.
  void Pump(Pointer& pointer);

  bool Minimized() const { return minimized_; }
  // The window was closed, or SIGINT, SIGTERM or SIGHUP (the terminal closed) came. A hang-up
  // that was ignored when the game started stays ignored.
  bool QuitRequested() const;

 private:
  Vec2 ToScreen(int x, int y) const;
  void OnWindowEvent(int kind, Pointer& pointer);

  const GlWindow& window_;
  bool minimized_ = false;
  bool closed_ = false;
};

}  // namespace tide
