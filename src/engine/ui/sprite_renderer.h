#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/picture.h"

namespace tide {

// A picture in the world, in its object's x-y plane, to be seen looking along +z.
class SpriteRenderer : public FlatRenderer, public Picture {
 public:
  explicit SpriteRenderer(Sprite shown = {}, const Vec2& extent = Vec2(1),
                          const Color& tint = kWhite)
      : Picture(std::move(shown)), size(extent) {
    color = tint;
  }

  Vec2 size;
  // The point of the picture that lies on the object, as fractions from the bottom left.
  Vec2 pivot{0.5f};

  float Radius() const override { return glm::length(size); }
  void Emit(QuadList& quads, float pixels_per_unit) override;
};

}  // namespace tide
