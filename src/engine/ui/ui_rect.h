#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace tide {

// Points of a rectangle, as fractions of it from the bottom left.
struct Anchor {
  static inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
  static inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
  static inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
};

// Where a rectangle lies in its parent's, in canvas units with y up.
struct Placement {
  Vec2 position{0};  // of the pivot, from the anchors
  Vec2 size{0};      // added to the distance between the anchors
  Vec2 anchor_min = Anchor::kCenter;
  Vec2 anchor_max = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
};

// A box whose centre lies at `position` from one point of the parent.
inline Placement At(const Vec2& position, const Vec2& size, const Vec2& from = Anchor::kCenter) {
  return {position, size, from, from};
}

// The parent's rectangle less these margins.
inline Placement Inset(float left, float bottom, float right, float top) {
  return {Vec2(left - right, bottom - top) / 2.0f, -Vec2(left + right, bottom + top),
          Anchor::kBottomLeft, Anchor::kTopRight};
}
inline Placement Inset(float margin = 0) { return Inset(margin, margin, margin, margin); }

// The rectangle of an object under a Canvas. The x and y of the object's local position are its
// anchored position, and the local scale and the rotation about z act about its pivot, so
// whatever animates a transform animates the interface. An object without one fills its parent.
class UiRect : public Component {
 public:
  // Leaves the position to the object; AddRect sets both.
  explicit UiRect(const Placement& placement = Inset());

  Vec2 size;
  Vec2 anchor_min;
  Vec2 anchor_max;
  Vec2 pivot;

  Vec2 Position() const { return Owner().LocalPosition(); }
  void SetPosition(const Vec2& position);
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }
  // The size in canvas units, with what the anchors add.
  Vec2 LaidOutSize() const;

  // --- In screen pixels, whether the object is active or not

  Rect ScreenRect() const;
  Vec2 ScreenCenter() const { return ScreenRect().Center(); }
  // Local points are canvas units from the pivot.
  Vec2 ToScreen(const Vec2& local_point) const;
  Vec2 ToLocal(const Vec2& pixel) const;
  // Moves the pivot onto `pixel`.
  void SetScreenPosition(const Vec2& pixel);
};

// A new child with a UiRect. Later children lie on top of earlier ones.
Object& AddRect(Object& parent, std::string name, const Placement& placement = Inset());

}  // namespace tide
