#pragma once

#include <sigc++/signal.h>

#include "engine/ui/ui_element.h"

namespace tide {

// Makes its object's rectangle pressable. The object sinks, with all below it, while it is held.
class Button : public UiElement {
 public:
  // When a touch that began on the button ends on it.
  sigc::signal<void()> clicked;
  // An unusable button swallows touches and does nothing. Its look is up to its owner.
  bool usable = true;
  bool sinks = true;

  bool Held() const { return held_; }

  void AffectLook(UiFrame& frame) const override;
  bool TakesTouch(const Vec2& /*local*/) override { return true; }
  void OnPress(const Touch& /*touch*/) override { held_ = usable; }
  void OnRelease(const Touch& touch, bool inside) override;
  void OnCancel() override { held_ = false; }

 private:
  virtual void Click() { clicked.emit(); }
  void OnDisable() override { held_ = false; }

  bool held_ = false;
};

}  // namespace tide
