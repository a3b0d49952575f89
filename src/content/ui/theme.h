#pragma once

// The colours, shapes and lettering of the interface.

#include "content/palette.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_style.h"

namespace tide {

// What a button's colour says.
struct Tone {
  static constexpr Color kTake = Palette::kMoney;
  static constexpr Color kAd = Palette::kSun;
  static constexpr Color kTicket = Palette::kBlue;
  static constexpr Color kClose = Palette::kCoral;
  static constexpr Color kPlain = Palette::kTeal;
  static constexpr Color kRare = Rgb(0x9B6BF2);
  static constexpr Color kUnusable = Rgb(0xB4B9C4);
};

inline constexpr Color kCream = Palette::kTiles;
// A recess in a cream card.
inline constexpr Color kWell = Rgb(0xF3E2BE);
// The bottom of the screen that belongs to the banner ad, in canvas units.
inline constexpr float kBannerStrip = 170;
inline constexpr float kButtonLip = 14;

// The colour as it looks in the shade.
Color InShade(const Color& color);

Sprite ButtonFace(const Color& tone, float radius = 38);
Sprite CardFace(const Color& fill = kCream, float radius = 60);
// A flat rounded box; without a radius, a pill.
Sprite Plate(const Color& fill, float radius = 1000);
Sprite OutlinedPlate(const Color& fill, float radius = 1000);

// With an ink outline, for buttons, ribbons and anything over the world.
TextStyle Outlined(float size, const Color& color = kWhite, Align align = Align::kCenter);
// One line on a light ground.
TextStyle Inked(float size, Align align = Align::kCenter);
// Wrapping text on a light ground.
TextStyle Paragraph(float size, Align align = Align::kCenter);

}  // namespace tide
