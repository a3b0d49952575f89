#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/ui_element.h"

namespace tide {

// The root of an interface. It covers the screen, and is scaled so that at least 1080 x 1920
// units fit. Of several, the one with the higher `order` lies on top and is touched first.
class Canvas : public Overlay {
 public:
  static inline const Vec2 kDesignSize{1080, 1920};

  explicit Canvas(int stacking_order = 0) { order = stacking_order; }

  // Pixels to a canvas unit.
  float Scale() const;
  UiFrame Frame() const;
  void Emit(QuadList& quads) override;

 private:
  void OnCreate() override;
};

}  // namespace tide
