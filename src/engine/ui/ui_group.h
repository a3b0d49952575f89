#pragma once

#include "engine/scene/tinted.h"
#include "engine/ui/ui_element.h"

namespace tide {

// Multiplies its colour into its object and all below it. While it is partly faded, its elements
// swallow touches without acting on them, so a window that is closing cannot be pressed again.
// Fully faded, it is neither drawn nor touched.
class UiGroup : public UiElement, public Tinted {
 public:
  explicit UiGroup(float opacity = 1) { color.a = opacity; }

  void Affect(UiFrame& frame) const override {
    frame.tint = frame.tint * color;
    frame.ignores_touches |= color.a < 1;
  }
};

}  // namespace tide
