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
  // The square lies in the object's x and y; a pressed pad is drawn larger, by its scale.
  const Vec2 outside = glm::max(glm::abs(Vec2(local.x, local.y)) - size / 2.0f, Vec2(0));
  return glm::length(outside) * object->Scale().x;
}

void PayPad::Show(int price) const {
  object->SetActive(true);
  object->Get<Label>("num").SetText(UtilityCode::Num2Str(SaturatingDifference(price, paid)));
  object->Get<SpriteRenderer>("Fill").size = {fill_width, Clamp01(Progress(paid, price))};
}

void PayPad::Hide() const { object->SetActive(false); }

}  // namespace tide
