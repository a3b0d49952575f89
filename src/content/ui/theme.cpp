/*
 * Turns a colour and a size into the sprites and text styles that the widgets share. The functions
 * keep no state, so a change here shows wherever a style is used.
 */
#include "content/ui/theme.h"

namespace tide {
namespace {

constexpr float kOutlineWidth = 6;

}  // namespace

// Multiplies channel by channel. Blue loses least, so white turns to a slightly violet grey.
Color InShade(const Color& color) { return color * Color{0.74f, 0.7f, 0.8f}; }

// The lip has the same height whatever the button's size. The widgets use kButtonLip too, to keep
// lettering and icons clear of it, so the two must change together.
Sprite ButtonFace(const Color& tone, float radius) {
  return Sprite::Rounded({.fill = tone,
                          .radius = radius,
                          .outline = Palette::kInk,
                          .outline_width = kOutlineWidth,
                          .lip = InShade(tone),
                          .lip_height = kButtonLip,
                          .shine_height = 14});
}

// The lip grows with the rounding: the default radius of 60 gives a lip of 15.
Sprite CardFace(const Color& fill, float radius) {
  return Sprite::Rounded({.fill = fill,
                          .radius = radius,
                          .outline = Palette::kInk,
                          .outline_width = kOutlineWidth,
                          .lip = fill * Color{0.9f, 0.83f, 0.74f},
                          .lip_height = radius / 4});
}

Sprite Plate(const Color& fill, float radius) {
  return Sprite::Rounded({.fill = fill, .radius = radius});
}

Sprite OutlinedPlate(const Color& fill, float radius) {
  return Sprite::Rounded(
      {.fill = fill, .radius = radius, .outline = Palette::kInk, .outline_width = kOutlineWidth});
}

TextStyle Outlined(float size, const Color& color, Align align) {
  return {.size = size, .color = color, .outline = Palette::kInk, .align = align};
}

TextStyle Inked(float size, Align align) {
  return {.size = size, .color = Palette::kInk, .align = align};
}

TextStyle Paragraph(float size, Align align) {
  return {.size = size, .color = Palette::kInk, .align = align, .line_height = 1.3f, .wrap = true};
}

}  // namespace tide
