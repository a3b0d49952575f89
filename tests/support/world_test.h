/*
 * Gives a test a fresh world that moves on only when the test steps it, so seconds here are the
 * world's time and not the clock's. RunFor and RunUntil both advance through RunFrames.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/log_watch.h"

namespace tide {

// An empty world, stepped at 60 frames a second.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrameTime = 1.0f / 60;

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrameTime);
  }

  // Rounds to whole frames, so 3.5 seconds are 210 steps.
  void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameTime))); }

  // False when `done` still does not hold after `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
    // Asks `done` before the first step, so a condition that already holds costs no frame.
    for (const double end = world.Time() + seconds; !done(); RunFrames(1)) {
      if (world.Time() >= end) return false;
    }
    return true;
  }

  // Declared before the world, so it outlives it and still hears errors logged while the world is
  // torn down.
  LogWatch log;
  World world;
};

inline testing::AssertionResult Near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  if (Distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not ({}, {}, {})", a.x, a.y, a.z, b.x, b.y, b.z);
}

}  // namespace tide
