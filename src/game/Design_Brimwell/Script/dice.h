#pragma once

#include "engine/scene/world.h"

namespace tide::brimwell {

// The pack's own random numbers. It is decoration, and must not change what the rules draw.
class Dice : public System {
 public:
  explicit Dice(World& /*world*/) {}

  static Random& Of(const Component& user) { return user.GetWorld().Use<Dice>().random_; }
  static float WholeAngle(const Component& user) {
    return static_cast<float>(Of(user).Int(0, 360));
  }

 private:
  Random random_{1};
};

}  // namespace tide::brimwell
