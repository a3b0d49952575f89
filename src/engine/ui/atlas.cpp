/*
 * Packs bitmaps onto texture pages in rows, called shelves, and reads the drawings behind icon
 * sprites. A bitmap missing from the cache goes through Place, which takes room from ShelfFor and
 * returns where it lies. Regions and shelves point into the pages, so all the stores are emptied
 * together.
 */
#include "engine/ui/atlas.h"

#include <cstring>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace tide {
namespace {

// Clear pixels around each bitmap, so that filtering never reaches a neighbour.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  std::uint64_t hash = key.picture;
  for (const int number : key.variant) hash = hash * 0x9E3779B97F4A7C15 + number;
  return hash;
}

const Atlas::Drawing& Atlas::DrawingOf(const Sprite& sprite) {
  const auto [entry, is_new] = drawings_.try_emplace(sprite.Key());
  Drawing& drawing = entry->second;
  // A failed read is kept too, with size zero, so it is logged once and not in every frame.
  if (!is_new) return drawing;
  try {
    const auto& icon = std::get<Sprite::IconFile>(*sprite.GetSource());
    drawing.svg = ReadFile(AssetPath("icons/" + icon.name + ".svg"));
    drawing.size = SvgSize(drawing.svg);
    if (drawing.size == Vec2(0)) LogError("a drawing has no view box: {:.60}", drawing.svg);
  } catch (const std::exception& failure) {
    LogError("{}", failure.what());
  }
  return drawing;
}

void Atlas::Step(Phase phase) {
  // Three pages are kept, so the fourth brings on the reset.
  if (phase != Phase::kInput || PageCount() <= kKeptPages) return;
  regions_.clear();
  drawings_.clear();
  shelves_.clear();
  pages_.clear();
}

Atlas::Region Atlas::Place(Bitmap bitmap) {
  const int width = bitmap.width + 2 * kGutter;
  const int height = bitmap.height + 2 * kGutter;
  if (bitmap.pixels.empty() || width > kPageWidth || height > kPageHeight) return {};

  Shelf& shelf = ShelfFor(width, height);
  const int left = shelf.used + kGutter;
  const int top = shelf.top + kGutter;
  shelf.used += width;
  const std::span<std::uint8_t> rows = shelf.page->EditRows(top, bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&rows[y * shelf.page->RowBytes() + 4uL * left], bitmap.At(0, y),
                4uL * bitmap.width);
  }
  const Vec2 page_size(kPageWidth, kPageHeight);
  // Rows run downward, so the bottom row gives uv.min: 30 x 20 pixels at (1, 1) reach from (1, 21)
  // to (31, 1), before the division.
  const Rect uv{Vec2(left, top + bitmap.height) / page_size,
                Vec2(left + bitmap.width, top) / page_size};
  return {shelf.page, uv, Vec2(bitmap.width, bitmap.height), bitmap.origin};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    // A height of 21 becomes 24 and may use shelves from 24 to 36 high, which limits the waste.
    const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (snug && shelf.used + width <= kPageWidth) return shelf;
  }
  // Without shelves the page counts as full, which makes the first page.
  int top = shelves_.empty() ? kPageHeight : shelves_.back().top + shelves_.back().height;
  if (top + height > kPageHeight) {
    pages_.push_back(std::make_unique<Texture>(kPageWidth, kPageHeight));
    top = 0;
  }
  return shelves_.emplace_back(Shelf{pages_.back().get(), top, height});
}

}  // namespace tide
