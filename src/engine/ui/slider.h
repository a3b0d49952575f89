#pragma once

#include <sigc++/signal.h>

#include "engine/ui/image.h"

namespace tide {

// A value in a range, shown as the fill amount of the Image on its child "Fill".
class Slider : public UiElement {
 public:
  explicit Slider(float min = 0, float max = 1) : min_(min), max_(max), value_(min) {}

  // Lets the player drag the value along the rectangle, from left to right.
  bool draggable = false;
  // When the player has dragged it; SetValue raises nothing.
  sigc::signal<void(float)> changed;

  float Value() const { return value_; }
  void SetValue(float value);  // clamped to the range

  bool TakesTouch(const Vec2& /*local*/) override { return draggable; }
  void OnHold(const Touch& touch) override;

 private:
  void OnCreate() override { SetValue(value_); }

  float min_;
  float max_;
  float value_;
};

}  // namespace tide
