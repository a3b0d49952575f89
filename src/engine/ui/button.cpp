/*
 * Shrinks and darkens a held button, and turns a release inside it into a click.
 */
#include "engine/ui/button.h"

namespace tide {
namespace {

constexpr float kSinkDepth = 7;
constexpr float kSunkScale = 0.96f;
constexpr Color kSunkTint{0.9f, 0.9f, 0.92f, 1};

}  // namespace

void Button::AffectLook(UiFrame& frame) const {
  if (!held_ || !sinks) return;
  // Computed before the axes shrink. It keeps the centre in place, apart from the sinking.
  frame.to_screen[2] = frame.ToScreen(frame.rect.Center() * (1 - kSunkScale) - Vec2(0, kSinkDepth));
  frame.to_screen[0] *= kSunkScale;
  frame.to_screen[1] *= kSunkScale;
  frame.tint = frame.tint * kSunkTint;
}

void Button::OnRelease(const Touch& /*touch*/, bool inside) {
  // Cleared first, so a click handler already finds the button released.
  if (std::exchange(held_, false) && inside && usable) Click();
}

}  // namespace tide
