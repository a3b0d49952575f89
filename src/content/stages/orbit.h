#pragma once

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace tide {

// Takes its object round an oval, nose first: a gull, a duck or a boat.
class Orbit : public Component {
 public:
  // `speed` is in units a second; below 0 it goes clockwise.
  Orbit(const Vec3& center, const Vec3& radii, float speed, float phase)
      : center_(center), radii_(radii), pace_(2 * speed / (radii.x + radii.z)), phase_(phase) {}

 private:
  void OnFrame() override {
    const double angle = phase_ + pace_ * GetWorld().Time();
    const Vec3 out(std::cos(angle), 0, std::sin(angle));
    Owner().SetLocalPosition(center_ + out * radii_);
    Owner().SetLocalRotation(LookRotation(Vec3(-out.z, 0, out.x) * radii_ * pace_));
  }

  Vec3 center_;
  Vec3 radii_;
  float pace_;  // radians a second
  float phase_;
};

}  // namespace tide
