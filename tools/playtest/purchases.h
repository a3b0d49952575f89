#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tide {

class GameCode;

// Something that the stage's money can buy at present.
struct Purchase {
  int price;  // what is still to pay
  Vec3 place;
  // For an upgrade, the button to press once its desk's window is open.
  Object* button = nullptr;
};

std::vector<Purchase> ListPurchases(const GameCode& game);
// Facilities, levels and upgrades bought on the stage so far.
int CountPurchases(const GameCode& game);

}  // namespace tide
