#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/system.h"
#include "engine/ui/bitmap.h"

namespace tide {

class World;

// Keeps every rasterised sprite and glyph on a few shared textures, so that a whole interface is
// drawn in a call or two. When it has grown too large it starts afresh between two frames.
class Atlas : public System {
 public:
  static constexpr int kPageWidth = 2048;
  static constexpr int kPageHeight = 1024;
  static constexpr int kKeptPages = 3;
  // Anything larger is rasterised at this size and stretched.
  static constexpr float kLargestSide = kPageHeight - 8;

  // A picture, and three numbers that say how it was rasterised.
  struct Key {
    std::uint64_t picture;
    std::array<int, 3> variant;
    bool operator==(const Key&) const = default;
  };

  struct Region {
    Texture* texture = nullptr;  // null for an empty bitmap
    Rect uv;                     // `min` is the picture's bottom left corner
    Vec2 size{0};                // in pixels
    Vec2 origin{0};
  };

  struct Drawing {
    std::string svg;
    Vec2 size{0};
  };

  explicit Atlas(World& /*world*/) {}

  // The region stays valid until the world's next step.
  template <class Rasterize>
  const Region& Get(const Key& key, Rasterize&& rasterize) {
    const auto found = regions_.find(key);
    return found != regions_.end() ? found->second : regions_[key] = Place(rasterize());
  }

  // The text of an icon or SVG sprite. Its size is zero when it cannot be read.
  const Drawing& DrawingOf(const Sprite& sprite);
  int PageCount() const { return static_cast<int>(pages_.size()); }

  void Step(Phase phase) override;

 private:
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // A row of bitmaps of about one height.
  struct Shelf {
    Texture* page;
    int top;
    int height;
    int used = 0;
  };

  Region Place(Bitmap bitmap);
  Shelf& ShelfFor(int width, int height);

  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<Shelf> shelves_;
  std::unordered_map<Key, Region, KeyHash> regions_;
  std::unordered_map<std::uint64_t, Drawing> drawings_;
};

}  // namespace tide
