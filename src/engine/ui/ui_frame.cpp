/*
 * Lays out an object by climbing to the nearest canvas and applying OfChild once per level on the
 * way back down. No result is kept here, so each call of Of walks the whole chain and sees the
 * transforms as they are now.
 */
#include "engine/ui/ui_frame.h"

#include <glm/matrix.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace tide {

UiFrame UiFrame::Of(const Object& object) {
  if (const auto* canvas = object.Find<Canvas>()) return canvas->Frame();
  if (!object.Parent()) throw std::logic_error(object.Name() + " holds no canvas");
  return Of(*object.Parent()).OfChild(object);
}

UiFrame UiFrame::OfChild(const Object& child) const {
  static const UiRect kFillsParent;
  const UiRect* own = child.Find<UiRect>();
  const UiRect& box = own ? *own : kFillsParent;

  // Between anchors 0 and 1 of a parent 800 wide, a size of -40 gives 760; where the anchors
  // coincide, the size stands alone.
  const Vec2 size = rect.Size() * (box.anchor_max - box.anchor_min) + box.size;
  const Vec2 anchor = box.anchor_min + (box.anchor_max - box.anchor_min) * box.pivot;
  const Vec2 origin = rect.min + rect.Size() * anchor + Vec2(child.LocalPosition());
  const Vec2 right = child.LocalRotation() * kRight * child.LocalScale().x;
  const Vec2 up = child.LocalRotation() * kUp * child.LocalScale().y;

  UiFrame frame = *this;
  frame.rect = {-size * box.pivot, size * (1.0f - box.pivot)};
  frame.to_screen = {to_screen * Vec3(right, 0), to_screen * Vec3(up, 0), ToScreen(origin)};
  // Elements come last because they may read the finished rectangle, as UiMask does through
  // ScreenRect.
  ForEachElement(child, [&](const UiElement& element) { element.Affect(frame); });
  return frame;
}

Vec2 UiFrame::ToLocal(const Vec2& pixel) const {
  const glm::mat2 axes(to_screen[0], to_screen[1]);
  // An object scaled to zero has no inverse, so every pixel maps to its pivot. Covers rules this
  // case out first through Invisible.
  if (glm::determinant(axes) == 0) return Vec2(0);
  return glm::inverse(axes) * (pixel - to_screen[2]);
}

Rect UiFrame::ScreenRect() const {
  const Vec2 center = ToScreen(rect.Center());
  const Vec2 half = rect.Size() / 2.0f;
  // The upright box around a possibly rotated rectangle: 100 by 20 pixels turned by 90 degrees
  // reaches 10 sideways and 50 up.
  const Vec2 reach = glm::abs(to_screen[0] * half.x) + glm::abs(to_screen[1] * half.y);
  return {center - reach, center + reach};
}

bool UiFrame::Covers(const Vec2& pixel) const {
  return !Invisible() && (!clip || clip->Contains(pixel)) && rect.Contains(ToLocal(pixel));
}

bool UiFrame::Invisible() const {
  return tint.a <= 0 || glm::determinant(glm::mat2(to_screen[0], to_screen[1])) == 0;
}

}  // namespace tide
