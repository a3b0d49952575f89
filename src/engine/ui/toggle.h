#pragma once

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace tide {

// A button that flips between on and off, and shows its child "On" or "Off" to say which.
class Toggle : public Button {
 public:
  // When the player has flipped it; SetOn raises nothing.
  sigc::signal<void(Toggle&)> changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 private:
  void OnCreate() override { SetOn(on_); }
  void Click() override;

  bool on_ = false;
};

}  // namespace tide
