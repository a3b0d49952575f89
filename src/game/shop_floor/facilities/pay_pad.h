#pragma once

#include "engine/core/math.h"
#include "game/shop_floor/area.h"
#include "game/shop_floor/saved_int.h"

namespace tide {

class Object;

// A pad on the floor into which the shopkeeper pays a price by standing still on it.
struct PayPad {
  static constexpr float kWideFill = 2.8f;

  // Has the children "num" and "Fill", and plays the two clips.
  Object* object = nullptr;
  // Where the paid money lands.
  Object* objectMoneyOffset = nullptr;
  const char* clip_in;
  const char* clip_out;
  float fill_width = 1;
  // The drawn square, in the object's own space; its trigger covers the same.
  Vec2 size{0};

  SavedInt paid;
  Area in_area;

  void Hit(bool inside);
  // How far a point on the floor lies from the square as drawn unpressed; 0 on it.
  float DistanceTo(const Vec3& point) const;
  // How far a point on the floor lies from the middle of the square.
  float DistanceToMiddle(const Vec3& point) const;
  void Show(int price) const;
  void Hide() const;
};

}  // namespace tide
