#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/text_style.h"

namespace tide {

class TextLayout;
class World;

// Rich text in UTF-8: the common part of Text on a canvas and WorldText in the world.
//
// Tags: <size=30>, <size=80%>, <color=#RRGGBB> or <#RGB> (both also with opacity), <b>, <u>,
// <line-height=110%> and <link=id>, each ended by its closing tag. Anything else is shown as it
// stands. The text is laid out only when it is drawn or measured.
class Label {
 public:
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // The style's colour is only the first value of the component's `color`.
  void SetStyle(const TextStyle& style);
  const TextStyle& Style() const { return style_; }

 protected:
  Label(std::string text, const TextStyle& style);
  ~Label();

  // The text laid out in a box of this size; a side of 0 sets no limit.
  const TextLayout& LaidOut(World& world, const Vec2& box);

 private:
  std::string text_;
  TextStyle style_;
  std::unique_ptr<TextLayout> layout_;
  Vec2 layout_box_{0};
};

}  // namespace tide
