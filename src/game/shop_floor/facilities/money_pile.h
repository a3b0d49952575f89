#pragma once

#include <array>

#include "game/shop_floor/area.h"
#include "game/shop_floor/item_pile.h"
#include "game/shop_floor/play_actor.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {

// The takings of one facility. The cart starts a collection by touching the pile, and that then
// runs until the pile is empty, wherever the cart goes.
class MoneyPile : public PlayActor {
 public:
  static constexpr int MONEY_MAX = 80;  // bundles shown
  static constexpr float kPitch = 0.2f;

  Object* objectMoneyBase = nullptr;
  std::array<Object*, 8> objectMoneyBaseOffset{};

  int OutputMoney() const { return money_.count; }
  void Bind(int& saved_cell, int output_money) { money_.Bind(saved_cell, output_money); }
  void Add(int price);
  void HitMoneyArea(bool _flag);
  // Takes one step of a running collection when it is due. True when money moved.
  bool CheckMoneyArea();
  void Redraw(bool visible);
  Object& GetMoneyTransform(int _money) const { return money_.Slot(_money); }

 private:
  void OnFirstFrame() override;
  void StartCollection();
  int WithBoosts(int amount) const;

  ItemPile money_;
  Area in_money_area;               // a collection is running
  bool in_money_area_only = false;  // the cart is on the pile
  int in_money = 0;                 // taken by the collection so far
  int in_money_max = 0;             // what it takes in all
};

using MoneyBaseTriggerCode = TriggerCode<MoneyPile, &MoneyPile::HitMoneyArea, kCartCollider>;

}  // namespace tide
