/*
 * Measures, draws and hit-tests a label using the layout for its rectangle's current size. Layout
 * coordinates are relative to the rectangle's center, so points are shifted by it on the way in
 * and out.
 */
#include "engine/ui/text.h"

#include "engine/ui/painter.h"

namespace tide {

std::optional<std::string> Text::LinkAt(const Vec2& pixel) {
  const UiFrame frame = UiFrame::Of(Owner());
  return LaidOut(GetWorld(), frame.rect.Size()).LinkAt(frame.ToLocal(pixel) - frame.rect.Center());
}

std::optional<Vec2> Text::LinkCenter(std::string_view id) {
  const UiFrame frame = UiFrame::Of(Owner());
  const std::optional<Vec2> center = LaidOut(GetWorld(), frame.rect.Size()).LinkCenter(id);
  if (!center) return std::nullopt;
  return frame.ToScreen(frame.rect.Center() + *center);
}

Rect Text::Bounds() {
  const UiFrame frame = UiFrame::Of(Owner());
  const Rect bounds = LaidOut(GetWorld(), frame.rect.Size()).Bounds();
  return {bounds.min + frame.rect.Center(), bounds.max + frame.rect.Center()};
}

float Text::SmallestLetter() {
  const TextLayout& layout = LaidOut(GetWorld(), UiFrame::Of(Owner()).rect.Size());
  // 0 means that no glyph has been seen yet, and is also the result for a text without glyphs.
  float smallest = 0;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    if (smallest == 0 || glyph.size < smallest) smallest = glyph.size;
  }
  return smallest;
}

Vec2 Text::Extent() { return LaidOut(GetWorld(), UiFrame::Of(Owner()).rect.Size()).Extent(); }

void Text::Draw(Painter& painter, const UiFrame& frame) {
  painter.DrawText(LaidOut(GetWorld(), frame.rect.Size()), Style(), frame.rect.Center(), color);
}

bool Text::TakesTouch(const Vec2& local) {
  // Spares texts without a link tag the layout lookup.
  if (GetText().find("<link") == std::string::npos) return false;
  // LinkAt expects a screen pixel, so the local point is converted back first.
  return LinkAt(UiFrame::Of(Owner()).ToScreen(local)).has_value();
}

void Text::OnRelease(const Touch& touch, bool inside) {
  if (!inside) return;
  // Looks at where the finger lifts, not where it pressed.
  if (const std::optional<std::string> id = LinkAt(touch.pixel)) link_clicked.emit(*id);
}

}  // namespace tide
