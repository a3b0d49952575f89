/*
 * Measures and rasterises glyphs through FreeType. The two faces open at first use and share one
 * library and one stroker, which live as long as the font. Rasterize sets the pixel size of a
 * shared face, while Advance works in font units and does not depend on it.
 */
#include "engine/ui/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cstring>
#include <stdexcept>

namespace tide {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";
constexpr float kSubpixels = 64;

Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
  Bitmap bitmap(static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows));
  // `top` counts up from the baseline: with a top of 10 and 14 rows, the bitmap reaches 4 pixels
  // below it.
  bitmap.origin = {glyph.left, glyph.top - bitmap.height};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Coverage in all four channels is white premultiplied by alpha.
      std::memset(bitmap.At(x, y), glyph.bitmap.buffer[y * glyph.bitmap.pitch + x], 4);
    }
  }
  return bitmap;
}

}  // namespace

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker)) {
      throw std::runtime_error("cannot start FreeType");
    }
  }

  ~Faces() {
    // The stroker needs its library, so it goes first. The library then frees the faces.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Face Get(bool bold) {
    FT_Face& face = bold ? bold_face : regular_face;
    const char* file = bold ? kBoldFile : kRegularFile;
    if (!face && FT_New_Face(library, file, 0, &face)) {
      throw std::runtime_error(std::string("cannot read the font ") + file);
    }
    return face;
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  FT_Face regular_face = nullptr;
  FT_Face bold_face = nullptr;
};

Font::Font(World& /*world*/) : faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::Advance(char32_t code, bool bold) {
  FT_Face face = faces_->Get(bold);
  FT_Fixed advance = 0;
  FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

Bitmap Font::Rasterize(char32_t code, bool bold, int size, float outline) {
  FT_Face face = faces_->Get(bold);
  FT_Glyph glyph = nullptr;
  // The glyph is copied out of the face's slot, since the stroker and the renderer replace it.
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, code, FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(faces_->stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border, once filled, is the whole letter grown by the radius.
    FT_Glyph_StrokeBorder(&glyph, faces_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  Bitmap bitmap;
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    bitmap = ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  // A failed conversion leaves the glyph as it was, so whichever is held is freed here.
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace tide
