#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "game/shop_floor/saved_int.h"

namespace tide {

// Caught fish, goods, dirt and lots.
enum class Item { kBush, kStock, kDust, kLot };
inline constexpr Item kItems[] = {Item::kBush, Item::kStock, Item::kDust, Item::kLot};

// The height that one item adds to a stack.
constexpr float StackPitch(Item item) {
  return item == Item::kDust ? 0.2f : item == Item::kLot ? 0.5f : 0.4f;
}

// A number of things, shown by a fixed pool of objects that are made once and then only shown or
// hidden. What the pool has no room for is counted but not shown.
class ItemPile {
 public:
  SavedInt count;
  // The display count. It trails `count` while items are still flying in.
  int late = 0;
  // For a pile that shows its count at once.
  bool instant = false;

  // Item i stands on column i mod n, in layer i div n. With a size of 0 the first column only
  // marks where flights start and end.
  void Build(const Template& item, int size, std::span<Object* const> columns, float pitch,
             Object* parent);
  void Bind(int& saved_cell, int value);

  void Add(int amount);
  void Remove(int amount);
  void Land() { ++late; }
  // An item can be handed on only once it has landed.
  bool HasLanded() const { return count > 0 && late > 0; }

  void Redraw() { Show(std::min<int>(count, late)); }
  void Show(int amount);
  // The place of the n-th item, counted from 1; that of the first when the pool has no such item.
  Object& Slot(int n) const;
  const std::vector<Object*>& Pool() const { return pool_; }

 private:
  Object* base_ = nullptr;
  std::vector<Object*> pool_;
  int shown_ = 0;
};

}  // namespace tide
