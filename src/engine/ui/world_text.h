#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/label.h"

namespace tide {

// A label in the world, centred on its object in the x-y plane, to be seen looking along +z. The
// style's size is in world units.
class WorldText : public FlatRenderer, public Label {
 public:
  explicit WorldText(std::string text = "", const TextStyle& style = {.size = 1},
                     const Vec2& extent = Vec2(0))
      : Label(std::move(text), style), box(extent) {
    color = style.color;
  }

  // What the text wraps in or shrinks to; a side of 0 sets no limit.
  Vec2 box;

  float Radius() const override;
  void Emit(QuadList& quads, float pixels_per_unit) override;
};

}  // namespace tide
