#pragma once

#include <memory>

#include "engine/scene/system.h"
#include "engine/ui/bitmap.h"

namespace tide {

class World;

// The game's typeface, for Latin and Japanese, in two weights.
class Font : public System {
 public:
  explicit Font(World& world);
  ~Font() override;

  // How far the pen moves, in ems.
  float Advance(char32_t code, bool bold);
  // The glyph in white at `size` pixels to the em, grown all around by `outline` pixels.
  Bitmap Rasterize(char32_t code, bool bold, int size, float outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace tide
