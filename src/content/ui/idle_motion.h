#pragma once

#include "engine/ui/ui_element.h"

namespace tide {

// Keeps an ornament moving for ever. It changes only how the object is drawn, so it costs nothing
// while nothing is drawn, and leaves the transform to clips and rules.
class IdleMotion : public UiElement {
 public:
  struct Motion {
    float period = 1;  // seconds
    Vec2 bob{0};       // canvas units to either side
    Vec2 loop{0};      // the half axes of a figure of eight
    float pulse = 0;   // a share of the size
    float sway = 0;    // degrees to either side
    bool spins = false;
  };

  explicit IdleMotion(const Motion& motion) : motion_(motion) {}

  void AffectLook(UiFrame& frame) const override;

 private:
  Motion motion_;
};

}  // namespace tide
