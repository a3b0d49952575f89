#pragma once

#include "engine/core/math.h"
#include "engine/ui/rich_text.h"

namespace tide {

class Font;

// A rich text broken into lines and fitted to a box. Points are measured from the box's centre.
class TextLayout {
 public:
  struct Glyph : RichText::Character {
    Vec2 pen{0};  // on the baseline
    float advance = 0;

    Rect Cell() const;
  };

  // A side of `box` that is 0 sets no limit.
  TextLayout(Font& font, std::string_view text, const TextStyle& style, const Vec2& box);

  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  const Vec2& Extent() const { return extent_; }
  // What the letters and their outline cover.
  Rect Bounds() const;
  std::optional<std::string> LinkAt(const Vec2& point) const;
  std::optional<Vec2> LinkCenter(std::string_view id) const;

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width = 0;
    float baseline = 0;  // down from the top of the text
  };

  // False when a word had to be split.
  bool BreakLines(float width);
  void AddLine(std::size_t begin, std::size_t end);
  // The scale at which the text fits `box` with `reach` more on each axis.
  float Fit(const TextStyle& style, const Vec2& box, float reach);
  void Place(const TextStyle& style, const Vec2& box, float scale);

  std::vector<Glyph> glyphs_;
  std::vector<std::string> links_;
  std::vector<Line> lines_;
  Vec2 extent_{0};
  float gap_below_ = 0;      // what the last line adds if another follows
  float outline_width_ = 0;  // in ems, beyond each letter
};

}  // namespace tide
