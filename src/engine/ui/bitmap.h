#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace tide {

// Freshly rasterised pixels, in the format of a Texture.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(4uL * columns * rows) {}

  std::uint8_t* At(int x, int y) { return &pixels[4uL * (y * width + x)]; }

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  Vec2 origin{0};  // where a glyph's bottom left corner lies, from the pen
};

// The shape in a box of `size` pixels, with a clear pixel all around it.
Bitmap RasterizeShape(const Shape& shape, const Vec2& size, float pixels_per_unit);
// The largest picture of the drawing that fits `size` pixels. Empty when it cannot be read.
Bitmap RasterizeSvg(const std::string& svg, const Vec2& size);
// The size of the drawing's view box, or zero.
Vec2 SvgSize(const std::string& svg);

}  // namespace tide
