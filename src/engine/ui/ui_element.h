#pragma once

#include "engine/scene/object.h"
#include "engine/ui/ui_frame.h"

namespace tide {

class Painter;

// A finger on an element.
struct Touch {
  Vec2 pixel;
  Vec2 local;  // in the element's units, from its pivot
};

// A component that a Canvas draws or offers touches to.
class UiElement : public Component {
 public:
  // Changes how its object, and all below it, are drawn and touched.
  virtual void Affect(UiFrame& /*frame*/) const {}
  // Changes how they are drawn, and leaves where they take touches.
  virtual void AffectLook(UiFrame& /*frame*/) const {}
  // Draws in local units.
  virtual void Draw(Painter& /*painter*/, const UiFrame& /*frame*/) {}

  // Asked only for a point inside its rectangle.
  virtual bool TakesTouch(const Vec2& /*local*/) { return false; }
  // A touch that it took: one press, a hold in every frame, then a release or a cancel. `inside`
  // says that the element would still take a touch at that point.
  virtual void OnPress(const Touch& /*touch*/) {}
  virtual void OnHold(const Touch& /*touch*/) {}
  virtual void OnRelease(const Touch& /*touch*/, bool /*inside*/) {}
  virtual void OnCancel() {}
};

// Visits the enabled elements of one object.
template <class Visit>
void ForEachElement(const Object& object, Visit&& visit) {
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    if (element && element->Enabled()) visit(*element);
  }
}

}  // namespace tide
