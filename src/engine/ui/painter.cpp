/*
 * Turns pictures and laid-out text into textured quads. A Begin call sets the transform and the
 * resolution, in pixels to a unit, that the drawing calls after it rely on. Those fetch bitmaps
 * from the atlas, rasterised close to the size shown, and pass rectangles to DrawQuad, which
 * applies a picture's partial fill. Emit then transforms, clips and tints each polygon and adds it
 * to the quad list.
 */
#include "engine/ui/painter.h"

#include "engine/scene/world.h"
#include "engine/ui/font.h"

namespace tide {
namespace {

constexpr int kLargestGlyph = 320;
constexpr float kOutlineSteps = 4;    // to the pixel
constexpr float kOutlineDrop = 0.3f;  // of its width, so that letters seem to stand on it
constexpr float kUnderlineTop = -0.08f;
constexpr float kUnderlineBottom = -0.15f;
constexpr float kResolutionSteps = 1024;
// The pixels that a shape keeps of its stretching middle.
constexpr float kShapeMiddle = 4;

// Things that pop or pulse are rasterised at a few sizes only, not anew in every frame.
float SteppedZoom(float zoom) {
  constexpr float kTolerance = 1.3f;
  // Rounds up to a power of two, but lets a bitmap stretch by up to 1.3: zooms of 1 and 1.3 give
  // 1, and 1.4 gives 2.
  return std::exp2(std::ceil(std::log2(std::clamp(zoom, 0.5f, 8.0f) / kTolerance)));
}

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

Atlas::Key KeyOf(const Sprite& sprite, const Vec2& pixels, float resolution = 0) {
  // Shapes add the resolution, because bitmaps of equal size can hold corners of different radii.
  const glm::ivec3 variant(pixels, resolution * kResolutionSteps);
  return {sprite.Key(), {variant.x, variant.y, variant.z}};
}

}  // namespace

// Convex, with room for a quad that has been cut by a wedge and a clip rectangle.
struct Painter::Polygon {
  struct Corner {
    Vec3 position;
    Vec2 uv;
  };

  // Keeps the side of the line through `point` that `normal` points to.
  void Keep(const Vec2& point, const Vec2& normal) {
    const Polygon whole = *this;
    count = 0;
    for (int i = 0; i < whole.count; ++i) {
      const Corner& a = whole.corners[i];
      const Corner& b = whole.corners[(i + 1) % whole.count];
      const float side_a = glm::dot(Vec2(a.position) - point, normal);
      const float side_b = glm::dot(Vec2(b.position) - point, normal);
      if (side_a >= 0) Add(a);
      // Equal signs mean no crossing. A corner on the line gives zero, so it is not added twice.
      if (side_a * side_b >= 0) continue;
      // Distances of 3 and -1 put the crossing at 0.75 of the way.
      const float t = side_a / (side_a - side_b);
      Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
    }
  }

  void Add(const Corner& corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  }

  // Each straight cut adds at most one corner to a convex polygon: 4, with 2 for a wedge and 4 for
  // the clip, make 10.
  std::array<Corner, 12> corners{};
  int count = 0;
};

Painter::Painter(World& world, QuadList& quads)
    : world_(world), atlas_(world.Use<Atlas>()), quads_(quads) {}

void Painter::BeginOnCanvas(const UiFrame& frame) {
  const glm::mat3x2& m = frame.to_screen;
  transform_ = {Vec4(m[0], 0, 0), Vec4(m[1], 0, 0), Vec4(0, 0, 1, 0), Vec4(m[2], 0, 1)};
  const float scale = std::max(glm::length(m[0]), glm::length(m[1]));
  resolution_ = frame.canvas_scale * SteppedZoom(scale / frame.canvas_scale);
  // Snapping needs upright axes and one bitmap pixel to each screen pixel. An object zoomed to
  // 0.96 still gets the resolution of zoom 1, so it is not snapped.
  snaps_ = m[0] == Vec2(resolution_, 0) && m[1] == Vec2(0, resolution_);
  tint_ = frame.tint;
  clip_ = frame.clip;
}

void Painter::BeginInWorld(const Object& object, float pixels_per_world_unit) {
  transform_ = object.Matrix();
  const float scale = std::max(glm::length(transform_[0]), glm::length(transform_[1]));
  // Half-octave steps, since the camera zooms.
  const float octaves = std::log2(std::max(scale * pixels_per_world_unit, 0.01f));
  // 100 pixels to a unit become 128, and 90 become about 90.5.
  resolution_ = std::exp2(std::ceil(octaves * 2) / 2);
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect, const Color& color) {
  if (rect.Empty() || color.a <= 0 || !(picture.fill_amount > 0)) return;
  // Every quad of this picture is cut by it. The reset at the end leaves text whole.
  cut_ = {picture.fill, picture.fill_amount, rect};
  const Sprite::Source* source = picture.sprite.GetSource();
  if (!source) {
    DrawFlat(rect, color);
  } else if (const auto* shape = std::get_if<Shape>(source)) {
    DrawShape(picture.sprite, *shape, rect, color);
  } else if (const auto* texture = std::get_if<Ref<Texture>>(source)) {
    DrawQuad(texture->Get(), {{0, 1}, {1, 0}}, rect, color);
  } else {
    DrawSvg(picture.sprite, rect, color);
  }
  cut_ = {};
}

void Painter::DrawText(const TextLayout& layout, const TextStyle& style, const Vec2& center,
                       const Color& color) {
  if (color.a <= 0) return;
  // All outlines come before all letters, so none covers a neighbour. Emit multiplies by the tint
  // once more: with both alphas at 0.5, an opaque outline ends at 0.0625, the square of the
  // letter's 0.25.
  if (style.outline.a > 0 && style.outline_width > 0) {
    // Squared, because the outline shows through letters that are fading.
    const Color outline = style.outline.WithAlpha(style.outline.a * color.a * color.a * tint_.a);
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
      const float width = style.outline_width * glyph.size;
      DrawGlyph(glyph, center + glyph.pen - Vec2(0, width * kOutlineDrop), width, outline);
    }
  }
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    // A glyph's own colour replaces the given one but still fades with it.
    const Color ink = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    const Vec2 pen = center + glyph.pen;
    DrawGlyph(glyph, pen, 0, ink);
    if (!glyph.underlined) continue;
    const float bottom = kUnderlineBottom * glyph.size;
    // At least one pixel thick: at size 20 and resolution 0.5, the bottom is -3 and the top moves
    // from -1.6 to -1.
    const float top = std::max(kUnderlineTop * glyph.size, bottom + 1 / resolution_);
    DrawFlat({pen + Vec2(0, bottom), pen + Vec2(glyph.advance, top)}, ink);
  }
}

void Painter::DrawFlat(const Rect& rect, const Color& color) {
  // One point of a small tile gives an even colour. The other keys made here hold a size of at
  // least 1, so none equals the empty key.
  const Atlas::Region& white = atlas_.Get({}, [] { return RasterizeShape({}, Vec2(4), 1); });
  DrawQuad(white.texture, {white.uv.Center(), white.uv.Center()}, rect, color);
}

void Painter::DrawShape(const Sprite& sprite, const Shape& shape, const Rect& rect,
                        const Color& color) {
  const Vec2 size = rect.Size();
  const float radius = std::min({shape.radius, size.x / 2, size.y / 2});
  const float corner = std::max({radius, shape.outline_width, shape.blur});
  const Vec4 borders(corner, corner + shape.lip_height, corner,
                     std::max(corner, shape.outline_width + shape.shine_height));
  const Vec2 needed = glm::min(size, Vec2(borders.x + borders.z, borders.y + borders.w));
  // This leaves 1010 pixels for the margins, where the 2 covers rounding both of them up.
  const float room = Atlas::kLargestSide - kShapeMiddle - 2;
  const float resolution = std::min(resolution_, room / std::max({needed.x, needed.y, 1e-3f}));

  // Only the corners are rasterised, unless the shape is too small to have a middle.
  Vec4 margins = glm::ceil(borders * resolution);
  Vec2 pixels = glm::max(glm::round(size * resolution), 1.0f);
  // At resolution 1, a plain shape 200 wide with radius 20 needs only 20 + 20 + 4 = 44 pixels. One
  // 40 wide keeps its 40, and its margins come to 0 once 2 is added below, so that axis is not
  // sliced.
  for (const int axis : {0, 1}) {
    const float sliced = margins[axis] + margins[axis + 2] + kShapeMiddle;
    if (sliced < pixels[axis]) {
      pixels[axis] = sliced;
    } else {
      margins[axis] = margins[axis + 2] = -2;
    }
  }
  const Atlas::Region& region = atlas_.Get(
      KeyOf(sprite, pixels, resolution), [&] { return RasterizeShape(shape, pixels, resolution); });
  margins += 2;  // the clear pixel outside, and one of the middle for filtering to reach into
  DrawSliced(region, margins, Grown({Snapped(rect.min), Snapped(rect.max)}, 1 / resolution),
             margins / resolution, color);
}

void Painter::DrawSvg(const Sprite& sprite, const Rect& rect, const Color& color) {
  const Atlas::Drawing& drawing = atlas_.DrawingOf(sprite);
  if (drawing.size.x <= 0 || drawing.size.y <= 0) return;
  const Vec2 room = rect.Size() / drawing.size;
  // Keeps the proportions: a 24 x 32 drawing in 120 x 80 is shown at 60 x 80.
  const Vec2 size = drawing.size * std::min(room.x, room.y);
  const float resolution = std::min(resolution_, Atlas::kLargestSide / std::max(size.x, size.y));
  const Vec2 pixels = glm::max(glm::round(size * resolution), 1.0f);
  const Atlas::Region& region =
      atlas_.Get(KeyOf(sprite, pixels), [&] { return RasterizeSvg(drawing.svg, pixels); });
  const Vec2 corner = Snapped(rect.Center() - size / 2.0f);
  // When snapping, the bitmap's own size is used, so that its pixels match the screen's.
  const Vec2 shown = snaps_ ? region.size / resolution : size;
  DrawQuad(region.texture, region.uv, {corner, corner + shown}, color);
}

void Painter::DrawGlyph(const TextLayout::Glyph& glyph, const Vec2& pen, float outline_width,
                        const Color& color) {
  if (glyph.code == ' ' || glyph.size <= 0) return;
  // Rounds to whole pixels: size 36 at resolution 0.5 gives 18, and `pixel` is then 2 units.
  const int size = std::clamp(glyph.size * resolution_ + 0.5f, 1.0f, float{kLargestGlyph});
  const float pixel = glyph.size / size;
  // Counted in quarter pixels and rounded up, which limits the number of bitmaps: 0.9 pixels
  // become 4 steps, or 1 pixel.
  const int outline = std::ceil(outline_width / pixel * kOutlineSteps);
  const Atlas::Region& region = atlas_.Get({glyph.code, {size, outline, glyph.bold}}, [&] {
    return world_.Use<Font>().Rasterize(glyph.code, glyph.bold, size, outline / kOutlineSteps);
  });
  // Baselines are snapped, and the spacing along them is left even.
  const Vec2 corner = Vec2(pen.x, Snapped(pen).y) + region.origin * pixel;
  // Half a bitmap pixel more on each side keeps the edges smooth when the glyph lies between
  // screen pixels. The bound of 1 avoids dividing by zero for an empty region.
  const Vec2 gutter = (region.uv.max - region.uv.min) / glm::max(region.size, 1.0f) / 2.0f;
  DrawQuad(region.texture, {region.uv.min - gutter, region.uv.max + gutter},
           Grown({corner, corner + region.size * pixel}, pixel / 2), color);
}

void Painter::DrawSliced(const Atlas::Region& region, const Vec4& region_borders, const Rect& rect,
                         const Vec4& rect_borders, const Color& color) {
  if (!region.texture) return;
  const Vec2 low(rect_borders.x, rect_borders.y);
  const Vec2 high(rect_borders.z, rect_borders.w);
  // Borders that do not fit shrink together: 22 + 22 in a width of 33 are scaled by 0.75.
  const Vec2 squeeze = glm::min(rect.Size() / glm::max(low + high, 1e-6f), 1.0f);
  const Vec2 texel = (region.uv.max - region.uv.min) / region.size;
  const Vec2 at[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
  const Vec2 uv[] = {
      region.uv.min, region.uv.min + Vec2(region_borders.x, region_borders.y) * texel,
      region.uv.max - Vec2(region_borders.z, region_borders.w) * texel, region.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      DrawQuad(region.texture, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}},
               {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, color);
    }
  }
}

void Painter::DrawQuad(Texture* texture, const Rect& uv, const Rect& rect, const Color& color) {
  if (!texture || rect.Empty()) return;
  Polygon quad;
  quad.Add({Vec3(rect.min, 0), uv.min});
  quad.Add({Vec3(rect.max.x, rect.min.y, 0), {uv.max.x, uv.min.y}});
  quad.Add({Vec3(rect.max, 0), uv.max});
  quad.Add({Vec3(rect.min.x, rect.max.y, 0), {uv.min.x, uv.max.y}});
  if (cut_.amount < 1) {
    // Measured on the whole picture, not on this quad, so all slices are cut along one line.
    const Vec2 filled = cut_.rect.Size() * cut_.amount;
    if (cut_.fill == Fill::kRadial) return DrawWedges(*texture, quad, color);
    if (cut_.fill == Fill::kHorizontal) quad.Keep(cut_.rect.min + filled, {-1, 0});
    if (cut_.fill == Fill::kVertical) quad.Keep(cut_.rect.min + filled, {0, -1});
    if (cut_.fill == Fill::kDownward) quad.Keep(cut_.rect.max - filled, {0, 1});
  }
  Emit(*texture, quad, color);
}

void Painter::DrawWedges(Texture& texture, const Polygon& quad, const Color& color) {
  // The normal of a clock hand at `turn`, starting from twelve: Keep leaves the half that lies
  // clockwise of the hand.
  const auto clockwise_at = [](float turn) {
    return Vec2(std::cos(2 * kPi * turn), -std::sin(2 * kPi * turn));
  };
  // Half a turn at a time, so that each wedge is convex.
  for (const float start : {0.0f, 0.5f}) {
    // For 0.75, the first wedge is the right half and the second is the lower left quarter.
    if (cut_.amount <= start) break;
    Polygon wedge = quad;
    wedge.Keep(cut_.rect.Center(), clockwise_at(start));
    wedge.Keep(cut_.rect.Center(), -clockwise_at(std::min(cut_.amount, start + 0.5f)));
    Emit(texture, wedge, color);
  }
}

void Painter::Emit(Texture& texture, Polygon polygon, const Color& color) {
  for (int i = 0; i < polygon.count; ++i) {
    polygon.corners[i].position = transform_ * Vec4(polygon.corners[i].position, 1);
  }
  // The clip rectangle is in the space that the transform leads to, so it is applied afterwards.
  if (clip_) {
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
      polygon.Keep(clip_->min, axis);
      polygon.Keep(clip_->max, -axis);
    }
  }
  const Color tinted = color * tint_;
  const auto vertex = [&](int i) {
    // The last corner is repeated when they run out: five corners give one full quad and one that
    // is a triangle.
    const Polygon::Corner& corner = polygon.corners[std::min(i, polygon.count - 1)];
    return QuadVertex{corner.position, corner.uv, tinted};
  };
  for (int i = 1; i + 1 < polygon.count; i += 2) {
    quads_.Add(texture, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
  }
}

Vec2 Painter::Snapped(const Vec2& point) const {
  if (!snaps_) return point;
  const Vec2 pixel = point * resolution_ + Vec2(transform_[3]);
  // Moves to the nearest whole pixel: 290.4 becomes 290, which at resolution 2 is 0.2 units back.
  // The 0.51 sends halves up even when they come out slightly short.
  return point + (glm::floor(pixel + 0.51f) - pixel) / resolution_;
}

}  // namespace tide
