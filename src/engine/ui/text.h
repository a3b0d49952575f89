#pragma once

#include <sigc++/signal.h>

#include <optional>

#include "engine/scene/tinted.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"

namespace tide {

// A label in its object's rectangle. It takes touches only on its links.
class Text : public UiElement, public Label, public Tinted {
 public:
  explicit Text(std::string text = "", const TextStyle& style = {})
      : Label(std::move(text), style) {
    color = style.color;
  }

  sigc::signal<void(const std::string& id)> link_clicked;

  // The id of the link at a screen pixel.
  std::optional<std::string> LinkAt(const Vec2& pixel);
  // A screen pixel on the link with this id.
  std::optional<Vec2> LinkCenter(std::string_view id);
  // The size of the text as it is shown, in local units.
  Vec2 Extent();
  // What the letters and their outline cover as they are shown, in local units.
  Rect Bounds();
  // The em of its smallest letter as it is shown, after any shrinking to fit, in local units.
  float SmallestLetter();

  void Draw(Painter& painter, const UiFrame& frame) override;
  bool TakesTouch(const Vec2& local) override;
  void OnRelease(const Touch& touch, bool inside) override;
};

}  // namespace tide
