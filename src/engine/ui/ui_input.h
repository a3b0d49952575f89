#pragma once

#include "engine/scene/system.h"
#include "engine/ui/scroll_view.h"

namespace tide {

// Hands each touch to the topmost element under it, and claims the pointer for it.
class UiInput : public System {
 public:
  explicit UiInput(World& world) : world_(world) {}

  // The element that would take a touch at `pixel` and act on it, or null.
  UiElement* ElementAt(const Vec2& pixel) const;
  // Whether a touch at `pixel` would be kept from the world, if only by a fading window.
  bool Blocks(const Vec2& pixel) const;

  void Step(Phase phase) override;

 private:
  void Press();
  void Hold();
  void Release();
  void TurnWheel();
  Touch TouchOn(const UiElement& element) const;

  World& world_;
  Ref<UiElement> touched_;
  // The list around the touched element, which takes the touch over once it is dragged.
  Ref<ScrollView> list_;
  Vec2 press_pixel_{0};
};

}  // namespace tide
