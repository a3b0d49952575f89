#pragma once

#include "game/shop_floor/item_pile.h"

namespace tide {

class MyselfCode;

// Makes the piles on the cart sway: each item trails the one below it.
class StackCode : public Component {
 public:
  // How closely an item follows, at the bottom and at the top of a pile.
  Vec2 rateRange{1, 0.5f};
  // The degrees by which an item leans back in each frame of walking.
  float VendBase = 1;
  MyselfCode* myselfCode = nullptr;

 private:
  void OnLateFrame() override;
  void Sway(Item item, bool steering) const;
};

}  // namespace tide
