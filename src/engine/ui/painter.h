#pragma once

#include <optional>

#include "engine/render/quad_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/picture.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_frame.h"

namespace tide {

// Turns pictures and texts into quads, on a canvas or in the world.
class Painter {
 public:
  Painter(World& world, QuadList& quads);

  // Says in whose local units what follows is drawn.
  void BeginOnCanvas(const UiFrame& frame);
  void BeginInWorld(const Object& object, float pixels_per_world_unit);

  void DrawPicture(const Picture& picture, const Rect& rect, const Color& color);
  void DrawText(const TextLayout& layout, const TextStyle& style, const Vec2& center,
                const Color& color);

 private:
  struct Polygon;

  // The part of a picture that shows.
  struct Cut {
    Fill fill = Fill::kHorizontal;
    float amount = 1;
    Rect rect;
  };

  void DrawFlat(const Rect& rect, const Color& color);
  void DrawShape(const Sprite& sprite, const Shape& shape, const Rect& rect, const Color& color);
  void DrawSvg(const Sprite& sprite, const Rect& rect, const Color& color);
  void DrawGlyph(const TextLayout::Glyph& glyph, const Vec2& pen, float outline_width,
                 const Color& color);
  // The borders of the region are in pixels, those of the rectangle in local units.
  void DrawSliced(const Atlas::Region& region, const Vec4& region_borders, const Rect& rect,
                  const Vec4& rect_borders, const Color& color);
  void DrawQuad(Texture* texture, const Rect& uv, const Rect& rect, const Color& color);
  void DrawWedges(Texture& texture, const Polygon& quad, const Color& color);
  void Emit(Texture& texture, Polygon polygon, const Color& color);
  // The nearest point on a pixel's corner, where that keeps the picture crisp.
  Vec2 Snapped(const Vec2& point) const;

  World& world_;
  Atlas& atlas_;
  QuadList& quads_;
  Mat4 transform_{1};
  float resolution_ = 1;  // the pixels that a local unit is rasterised to
  bool snaps_ = false;
  Color tint_ = kWhite;
  std::optional<Rect> clip_;
  Cut cut_;
};

}  // namespace tide
