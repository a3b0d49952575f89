/*
 * Computes the pixels of shapes and drawings, with colours premultiplied by alpha and rows from
 * the top down. A shape is shaded pixel by pixel from its distance to rounded boxes, in shape
 * units with y upward. A drawing is rendered by SDL_image and then converted.
 */
#include "engine/ui/bitmap.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace tide {
namespace {

constexpr float kShineStrength = 0.22f;

// Negative inside the box.
float DistanceToBox(const Vec2& point, const Rect& box, float radius) {
  // A 10 x 10 box with radius 2 gives -5 at its centre, and 3 at a point 3 to the right of its
  // right edge.
  const Vec2 half = glm::max(box.Size() / 2.0f, 0.0f);
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  const Vec2 beyond = glm::abs(point - box.Center()) - half + radius;
  return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) -
         radius;
}

Vec4 Premultiplied(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

Vec4 ShadeShape(const Shape& shape, const Vec2& point, const Rect& box, float pixel) {
  const auto cover = [&](const Rect& of, float radius) {
    // Coverage falls from 1 to 0 across one pixel centred on the edge, which smooths it.
    return Clamp01(0.5f - DistanceToBox(point, of, radius) / pixel);
  };
  const Rect inner{box.min + shape.outline_width, box.max - shape.outline_width};
  const Rect face{inner.min + Vec2(0, shape.lip_height), inner.max};
  const float radius = shape.radius - shape.outline_width;

  // Layers are built from the inside out: each wider one shows where the narrower one does not
  // cover it.
  Vec4 color = Premultiplied(shape.fill);
  if (shape.shine_height > 0) {
    const float shine = Clamp01((point.y - face.max.y + shape.shine_height) / pixel + 0.5f);
    color = Lerp(color, Vec4(color.a), shine * kShineStrength);
  }
  if (shape.lip_height > 0) color = Lerp(Premultiplied(shape.lip), color, cover(face, radius));
  if (shape.outline_width > 0) {
    color = Lerp(Premultiplied(shape.outline), color, cover(inner, radius));
  }
  if (shape.blur <= 0) return color * cover(box, shape.radius);
  // The blur fades inward and reaches full strength `blur` units inside the edge.
  return color * glm::smoothstep(0.0f, shape.blur, -DistanceToBox(point, box, shape.radius));
}

}  // namespace

Bitmap RasterizeShape(const Shape& shape, const Vec2& size, float pixels_per_unit) {
  Bitmap bitmap(static_cast<int>(size.x) + 2, static_cast<int>(size.y) + 2);
  const Rect box{Vec2(0), size / pixels_per_unit};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Column 1 is sampled at 0.5 pixels and column 0 at -0.5, where coverage is already 0.
      const Vec2 point = Vec2(x - 0.5f, size.y - y + 0.5f) / pixels_per_unit;
      const Vec4 color = ShadeShape(shape, point, box, 1 / pixels_per_unit);
      for (int i = 0; i < 4; ++i) bitmap.At(x, y)[i] = std::lround(Clamp01(color[i]) * 255);
    }
  }
  return bitmap;
}

Bitmap RasterizeSvg(const std::string& svg, const Vec2& size) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return {};
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      IMG_LoadSizedSVG_RW(stream, static_cast<int>(size.x), static_cast<int>(size.y)),
      SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here, whether or not the read worked.
  SDL_RWclose(stream);
  if (!surface) return {};

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, from += 4) {
      std::uint8_t* to = bitmap.At(x, y);
      // A value of 200 at alpha 128 becomes 100.
      for (int i = 0; i < 3; ++i) to[i] = from[i] * from[3] / 255;
      to[3] = from[3];
    }
  }
  return bitmap;
}

Vec2 SvgSize(const std::string& svg) {
  Vec2 size(0);
  const std::size_t box = svg.find("viewBox=");
  if (box == std::string::npos) return size;
  // For viewBox="0 0 24 32" the quote and the first two numbers are skipped, and 24 and 32 are
  // read.
  const int read = std::sscanf(&svg[box], "viewBox=%*c%*f %*f %f %f", &size.x, &size.y);
  return read == 2 ? size : Vec2(0);
}

}  // namespace tide
