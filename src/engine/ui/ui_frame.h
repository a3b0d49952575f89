#pragma once

#include <glm/mat3x2.hpp>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tide {

class Object;

// An object of the interface, laid out: what it inherits from its parents and hands on.
struct UiFrame {
  Rect rect;                 // in local units, about the pivot
  glm::mat3x2 to_screen{1};  // from local units to pixels
  float canvas_scale = 1;    // pixels to a canvas unit
  Color tint = kWhite;       // of the groups around it
  std::optional<Rect> clip;  // in pixels
  bool ignores_touches = false;

  // The frame of any object under a canvas, or of the canvas itself.
  static UiFrame Of(const Object& object);
  UiFrame OfChild(const Object& child) const;

  Vec2 ToScreen(const Vec2& local_point) const { return to_screen * Vec3(local_point, 1); }
  Vec2 ToLocal(const Vec2& pixel) const;
  Rect ScreenRect() const;
  // Whether `pixel` lies in the part of the rectangle that shows.
  bool Covers(const Vec2& pixel) const;
  bool Invisible() const;
};

}  // namespace tide
