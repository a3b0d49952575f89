#pragma once

#include "engine/ui/ui_element.h"

namespace tide {

// Keeps the children of its object clear of notches and system bars.
class SafeArea : public UiElement {
 public:
  void Affect(UiFrame& frame) const override;
};

}  // namespace tide
