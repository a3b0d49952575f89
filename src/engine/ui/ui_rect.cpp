/*
 * Moves an object's rectangle and tells where it lies. The position lives in the object's
 * transform, and each query lays the object out anew through UiFrame::Of, which throws when there
 * is no canvas at or above it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/ui_frame.h"

namespace tide {

UiRect::UiRect(const Placement& placement)
    : size(placement.size),
      anchor_min(placement.anchor_min),
      anchor_max(placement.anchor_max),
      pivot(placement.pivot) {}

void UiRect::SetPosition(const Vec2& position) {
  Owner().SetLocalPosition(Vec3(position, Owner().LocalPosition().z));
}

Vec2 UiRect::LaidOutSize() const { return UiFrame::Of(Owner()).rect.Size(); }

Rect UiRect::ScreenRect() const { return UiFrame::Of(Owner()).ScreenRect(); }

Vec2 UiRect::ToScreen(const Vec2& local_point) const {
  return UiFrame::Of(Owner()).ToScreen(local_point);
}

Vec2 UiRect::ToLocal(const Vec2& pixel) const { return UiFrame::Of(Owner()).ToLocal(pixel); }

void UiRect::SetScreenPosition(const Vec2& pixel) {
  const Vec2 now = ToScreen(Vec2(0));
  const UiFrame parent = UiFrame::Of(*Owner().Parent());
  // The difference of two points in the parent's units needs no knowledge of the anchors. At 2
  // pixels to a unit, going from pixel 100 to 160 adds 30 to the position. The object must have a
  // parent.
  SetPosition(Position() + parent.ToLocal(pixel) - parent.ToLocal(now));
}

Object& AddRect(Object& parent, std::string name, const Placement& placement) {
  Object& child = parent.AddChild(std::move(name), Vec3(placement.position, 0));
  child.Add<UiRect>(placement);
  return child;
}

}  // namespace tide
