/*
 * Handles a payment pad's looks and measurements: the clip played on stepping on or off, the
 * remaining price and the fill bar, and the distance from a floor point. It takes no money itself;
 * paid is changed by the facility that owns the pad.
 */
#include "game/shop_floor/facilities/pay_pad.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_renderer.h"
#include "game/boot_data/amounts.h"
#include "game/boot_data/utility_code.h"

namespace tide {

void PayPad::Hit(bool inside) {
  in_area.Hit(inside);
  UtilityCode::SetAnimation(*object, inside ? clip_in : clip_out);
}

float PayPad::DistanceTo(const Vec3& point) const {
  const Vec3 local = object->ToLocal(point);
  // The square lies in the object's x and y; a pressed pad is drawn larger, by its own scale.
  const Vec2 unpressed = size / (2 * object->LocalScale().x);
  // Beyond the edge on each axis, and 0 within it. For a size of 2 and a scale of 1.25 the half
  // width is 0.8 in local units, which the final scaling turns back into 1.
  const Vec2 outside = glm::max(glm::abs(Vec2(local.x, local.y)) - unpressed, Vec2(0));
  return glm::length(outside) * object->Scale().x;
}

float PayPad::DistanceToMiddle(const Vec3& point) const {
  return Distance(Flat(point), Flat(object->Position()));
}

void PayPad::Show(int price) const {
  object->SetActive(true);
  object->Get<Label>("num").SetText(UtilityCode::Num2Str(SaturatingDifference(price, paid)));
  object->Get<SpriteRenderer>("Fill").size = {fill_width, Clamp01(Progress(paid, price))};
}

void PayPad::Hide() const { object->SetActive(false); }

}  // namespace tide
