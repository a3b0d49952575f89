#pragma once

#include "engine/scene/tinted.h"
#include "engine/ui/picture.h"
#include "engine/ui/ui_element.h"

namespace tide {

// A picture in its object's rectangle.
class Image : public UiElement, public Picture, public Tinted {
 public:
  explicit Image(Sprite shown = {}, const Color& tint = kWhite) : Picture(std::move(shown)) {
    color = tint;
  }

  // Keeps touches from whatever lies beneath, as a card or a dimmer does.
  bool blocks_touches = false;

  void Draw(Painter& painter, const UiFrame& frame) override;
  bool TakesTouch(const Vec2& /*local*/) override { return blocks_touches; }
};

}  // namespace tide
