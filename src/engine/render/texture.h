#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ref.h"

namespace tide {

// Pixels in main memory: RGBA bytes with premultiplied alpha, top row first, so the texture
// coordinate (0, 0) is the top left. The renderer uploads the rows that changed before it draws,
// which lets everything else run without a GL context.
class Texture : public Referable {
 public:
  // A run of rows; empty when `end` is not above `begin`.
  struct Rows {
    int begin = 0;
    int end = 0;
  };

  Texture(int width, int height)
      : width_(width), height_(height), pixels_(RowBytes() * height), changed_{0, height} {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * 4; }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }

  // The bytes of `count` rows from row `first` on, to be written to.
  std::span<std::uint8_t> EditRows(int first, int count) {
    const bool clean = changed_.end <= changed_.begin;
    if (clean || first < changed_.begin) changed_.begin = first;
    if (clean || first + count > changed_.end) changed_.end = first + count;
    return std::span(pixels_).subspan(RowBytes() * first, RowBytes() * count);
  }

  // For the renderer: the rows edited since it last asked.
  Rows TakeChangedRows() {
    const Rows changed = changed_;
    changed_ = {};
    return changed;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  Rows changed_;
};

}  // namespace tide
