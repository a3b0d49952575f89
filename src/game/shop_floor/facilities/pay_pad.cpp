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

void PayPad::Show(int price) const {
  object->SetActive(true);
  object->Get<Label>("num").SetText(UtilityCode::Num2Str(SaturatingDifference(price, paid)));
  object->Get<SpriteRenderer>("Fill").size = {fill_width, Clamp01(Progress(paid, price))};
}

void PayPad::Hide() const { object->SetActive(false); }

}  // namespace tide
