/*
 * Places the bottom item of each pile on its base and lets every other item lag behind the one
 * below, which makes a tall pile bend as he walks.
 */
#include "game/shop_floor/player/stack_code.h"

#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {

void StackCode::OnLateFrame() {
  for (const Item item : kItems) Sway(item, myselfCode->swipeAngleCode->CheckInputFlag());
}

// Hidden items move too, so a pile that grows shows its new item already in place.
void StackCode::Sway(Item item, bool steering) const {
  const std::vector<Object*>& pool = myselfCode->Pile(item).Pool();
  if (pool.empty()) return;
  const float stackDistance = StackPitch(item);
  pool.front()->PlaceAt(myselfCode->PileBase(item));
  // Goes from the bottom up, so each item follows the place that the one below has just taken in
  // this frame.
  for (std::size_t i = 1; i < pool.size(); ++i) {
    const Object& below = *pool[i - 1];
    Object& above = *pool[i];
    const float height = static_cast<float>(i) / static_cast<float>(pool.size());
    // With the default range, item 16 of a pool of 32 has height 0.5 and rate 0.75, so it closes
    // three quarters of its gap per frame.
    const float rate = Clamp01(Lerp(rateRange.x, rateRange.y, height));
    above.SetPosition(Lerp(above.Position(), below.Position() + below.Up() * stackDistance, rate));
    const Quat rotation = Slerp(above.Rotation(), below.Rotation(), rate);
    above.SetRotation(steering ? rotation * AngleAxis(-rate * VendBase, kRight) : rotation);
  }
}

}  // namespace tide
