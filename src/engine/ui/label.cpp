/*
 * Keeps one text layout, dropped when the text or style changes and rebuilt on demand in LaidOut.
 */
#include "engine/ui/label.h"

#include "engine/scene/world.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace tide {

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
  // Setting the same text in every frame keeps the layout.
  if (text == text_) return;
  text_ = text;
  layout_.reset();
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  layout_.reset();
}

const TextLayout& Label::LaidOut(World& world, const Vec2& box) {
  // Only the latest box is remembered, so alternating sizes lay the text out each time.
  if (!layout_ || box != layout_box_) {
    layout_ = std::make_unique<TextLayout>(world.Use<Font>(), text_, style_, box);
    layout_box_ = box;
  }
  return *layout_;
}

}  // namespace tide
