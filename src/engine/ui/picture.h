#pragma once

#include "engine/ui/sprite.h"

namespace tide {

// From the left, from the bottom, from the top, or clockwise from twelve o'clock.
enum class Fill { kHorizontal, kVertical, kDownward, kRadial };

// What an Image on a canvas and a SpriteRenderer in the world both show. A drawing keeps its
// proportions inside its rectangle; everything else stretches.
class Picture {
 public:
  explicit Picture(Sprite shown = {}) : sprite(std::move(shown)) {}

  Sprite sprite;
  Fill fill = Fill::kHorizontal;
  // How much of the picture shows, from 0 to 1.
  float fill_amount = 1;
};

}  // namespace tide
