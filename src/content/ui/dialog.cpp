/*
 * Builds the shell of a question (canvas, window, card, glowing icon and empty message) and places
 * its buttons, which the caller adds.
 */
#include "content/ui/dialog.h"

#include "content/ui/idle_motion.h"
#include "engine/ui/canvas.h"

namespace tide {

Object& BuildDialog(Object& root, int order, std::string_view title_key, std::string_view icon) {
  root.Add<Canvas>(order);
  Object& window = AddWindow(root, "Window");
  Object& card = AddCard(window, "base", At({0, 20}, {940, 1000}), title_key);
  AddRays(AddRect(card, "glow", At({0, -220}, Vec2(0), Anchor::kTop)), {0, 0}, 330, Palette::kSun);
  AddIcon(card, "icon", icon, {0, -220}, 210, Anchor::kTop)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 2.4f, .bob = {0, 6}, .sway = 3});
  TextStyle running_text = Paragraph(42);
  running_text.bold = false;
  AddText(card, "message", Inset(64, 220, 64, 360), "", running_text);
  // The clip finds the card by its name, so "base" must match the child added above.
  window.Add<ClipPlayer>().AddAutoplay("in", PopIn("base"));
  return card;
}

Placement DialogButtonPlace(DialogSlot slot) {
  // Gives -1, 0 or 1, so the centres lie at -210, 0 and 210. At 390 wide, left and right leave a
  // gap of 30, and a middle button would overlap both.
  const float side = static_cast<int>(slot) - static_cast<int>(DialogSlot::kMiddle);
  return At({side * 210, 130}, {390, 140}, Anchor::kBottom);
}

}  // namespace tide
