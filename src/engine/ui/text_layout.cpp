/*
 * Turns marked-up text into glyphs with pen positions, in a box centred on the origin with y up.
 * The constructor parses the text and measures each character at full size, Fit breaks the lines
 * at smaller and smaller scales, and Place then writes the chosen scale and the pens into the
 * glyphs. Lines refer to glyphs by index, so the glyph list must not change between BreakLines and
 * Place. Bounds and the link queries read the finished glyphs.
 */
#include "engine/ui/text_layout.h"

#include <limits>

#include "engine/ui/font.h"

namespace tide {
namespace {

// The share of an em above the baseline that centres capitals and kanji alike.
constexpr float kAscent = 0.865f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestWrappedScale = 0.3f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

constexpr char32_t kFirstJapanese = 0x3000;
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ々…,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

// Text below U+3000 breaks only after a space. Next to a character from there on no space is
// needed, but punctuation can forbid the break: a line may end between 日 and 本, but not between 本
// and 。
bool MayBreakBetween(char32_t before, char32_t after) {
  if (before == ' ') return true;
  if (before < kFirstJapanese && after < kFirstJapanese) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

// How much of the spare room lies before the text.
float ShareBefore(Align align) {
  return align == Align::kStart ? 0.0f : align == Align::kCenter ? 0.5f : 1.0f;
}

}  // namespace

Rect TextLayout::Glyph::Cell() const {
  // Half of the leading goes above the line and half below. A line height of 1.2 gives a margin of
  // 0.1, so the cell runs from 0.235 em below the baseline to 0.965 em above it.
  const float margin = (line_height - 1) / 2;
  return {pen - Vec2(0, (1 - kAscent + margin) * size),
          pen + Vec2(advance, (kAscent + margin) * size)};
}

TextLayout::TextLayout(Font& font, std::string_view text, const TextStyle& style, const Vec2& box) {
  RichText rich = RichText::Parse(text, style);
  links_ = std::move(rich.links);
  if (style.outline.a > 0) outline_width_ = style.outline_width;
  glyphs_.reserve(rich.characters.size());
  for (const RichText::Character& c : rich.characters) {
    glyphs_.push_back({c, Vec2(0), c.code == '\n' ? 0 : font.Advance(c.code, c.bold) * c.size});
  }
  // The outline reaches past the letters at both ends, and must fit as well.
  float largest = 0;
  for (const Glyph& glyph : glyphs_) largest = std::max(largest, glyph.size);
  const float reach = 2 * outline_width_ * largest;
  const float scale =
      Fit(style, {box.x > 0 ? box.x : kNoLimit, box.y > 0 ? box.y : kNoLimit}, reach);
  // The outline shrinks with the text, so it takes reach * scale off the box. If a side is 0, the
  // text is aligned about the centre point instead: kStart begins there and kCenter straddles it.
  Place(style, box - reach * scale, scale);
  // Newlines may go only now, because the indices in lines_ count them.
  std::erase_if(glyphs_, [](const Glyph& glyph) { return glyph.code == '\n'; });
}

Rect TextLayout::Bounds() const {
  // The corners start inside out, so the first visible glyph sets both.
  Rect bounds{Vec2(kNoLimit), Vec2(-kNoLimit)};
  for (const Glyph& glyph : glyphs_) {
    if (glyph.code <= ' ') continue;
    const float reach = outline_width_ * glyph.size;
    bounds.min = glm::min(bounds.min, glyph.pen - Vec2(reach, (1 - kAscent) * glyph.size + reach));
    bounds.max =
        glm::max(bounds.max, glyph.pen + Vec2(glyph.advance + reach, kAscent * glyph.size + reach));
  }
  return bounds.Empty() ? Rect{} : bounds;
}

std::optional<std::string> TextLayout::LinkAt(const Vec2& point) const {
  for (const Glyph& glyph : glyphs_) {
    if (glyph.link != RichText::kNoLink && glyph.Cell().Contains(point)) return links_[glyph.link];
  }
  return std::nullopt;
}

std::optional<Vec2> TextLayout::LinkCenter(std::string_view id) const {
  for (const Glyph& glyph : glyphs_) {
    if (glyph.link != RichText::kNoLink && links_[glyph.link] == id) return glyph.Cell().Center();
  }
  return std::nullopt;
}

// Fills each line greedily and goes back to the last permitted break on overflow. With a width of
// 5 and advances of 1, "ab cdef" overflows at the e and is cut after the space, while "abcdefg"
// has no break, is split after the e and makes the result false.
bool TextLayout::BreakLines(float width) {
  lines_.clear();
  extent_ = Vec2(0);
  bool words_whole = true;
  for (std::size_t begin = 0, end = 0; begin < glyphs_.size(); begin = end) {
    std::size_t last_break = begin;
    for (float used = 0; end < glyphs_.size();) {
      const Glyph& glyph = glyphs_[end];
      if (end > begin && MayBreakBetween(glyphs_[end - 1].code, glyph.code)) last_break = end;
      used += glyph.advance;
      // Spaces may hang over the edge. A line takes at least one glyph however narrow the width,
      // or the outer loop would never advance.
      if (used > width && end > begin && glyph.code > ' ') {
        words_whole &= last_break > begin;
        if (last_break > begin) end = last_break;
        break;
      }
      ++end;
      // The newline stays in the line it ends, so one at the very end of the text starts no
      // further line.
      if (glyph.code == '\n') break;
    }
    AddLine(begin, end);
  }
  return words_whole;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  Line line{begin, end};
  float size = 0;
  float gap = 0;
  float pen = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.code == '\n' && i > begin) break;  // only an empty line takes its height from it
    if (glyph.size > size) gap = (glyph.line_height - 1) * glyph.size / 2;
    size = std::max(size, glyph.size);
    pen += glyph.advance;
    // Spaces at the end of a line do not count, so they do not push centred or right-aligned text
    // aside.
    if (glyph.code > ' ') line.width = pen;
  }
  // Two lines of size 48 and line height 1.2 have gaps of 4.8 each, which puts their baselines
  // 57.6 apart. The first line gets no gap, so extent_ has no leading at its top or bottom.
  const float top = lines_.empty() ? 0 : extent_.y + gap_below_ + gap;
  line.baseline = top + kAscent * size;
  extent_ = {std::max(extent_.x, line.width), top + size};
  gap_below_ = gap;
  lines_.push_back(line);
}

float TextLayout::Fit(const TextStyle& style, const Vec2& box, float reach) {
  float scale = 1;
  while (true) {
    // Lines are broken in unscaled units, so a smaller scale means a wider line: a box 300 wide at
    // scale 0.5 breaks at 600, less the reach.
    const bool words_whole = BreakLines(style.wrap ? box.x / scale - reach : kNoLimit);
    if (!style.shrink_to_fit) return 1;
    const bool fits = words_whole && (extent_.y + reach) * scale <= box.y;
    // Without wrapping the lines are the same at any scale, so one pass is enough.
    if (!style.wrap || fits || scale < kSmallestWrappedScale) break;
    scale *= kShrinkStep;
  }
  // Whatever still overflows is scaled straight down with its line breaks kept: 400 units in a box
  // of 300 give 0.75.
  for (const int axis : {0, 1}) {
    const float drawn = extent_[axis] + reach;
    if (drawn * scale > box[axis]) scale = box[axis] / drawn;
  }
  return scale;
}

void TextLayout::Place(const TextStyle& style, const Vec2& box, float scale) {
  extent_ *= scale;
  // With a box 100 high and a text 40 high, the top lies at 50, 20 or -10 for kStart, kCenter and
  // kEnd.
  const float top = box.y / 2 - (box.y - extent_.y) * ShareBefore(style.vertical_align);
  for (const Line& line : lines_) {
    Vec2 pen(-box.x / 2 + (box.x - line.width * scale) * ShareBefore(style.align),
             top - line.baseline * scale);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      Glyph& glyph = glyphs_[i];
      glyph.size *= scale;
      glyph.advance *= scale;
      glyph.pen = pen;
      pen.x += glyph.advance;
    }
  }
}

}  // namespace tide
