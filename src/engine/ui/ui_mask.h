#pragma once

#include "engine/ui/ui_element.h"

namespace tide {

// Nothing below its object shows, or is touched, outside the object's rectangle.
class UiMask : public UiElement {
 public:
  void Affect(UiFrame& frame) const override {
    const Rect own = frame.ScreenRect();
    frame.clip = frame.clip ? frame.clip->Intersection(own) : own;
  }
};

}  // namespace tide
