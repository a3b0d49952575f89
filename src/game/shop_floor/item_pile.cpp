/*
 * Keeps a count apart from what is shown of it. All objects are made once in Build, and Show only
 * switches them on and off, from the bottom up.
 */
#include "game/shop_floor/item_pile.h"

#include "engine/scene/world.h"
#include "game/boot_data/amounts.h"

namespace tide {

void ItemPile::Build(const Template& item, int size, std::span<Object* const> columns, float pitch,
                     Object* parent) {
  base_ = columns.front();
  const int width = static_cast<int>(columns.size());
  for (int i = 0; i < size; ++i) {
    // With 2 columns and a pitch of 0.4, item 5 goes to column 1 in layer 2, 0.8 above its base.
    const Object& column = *columns[i % width];
    const int layer = i / width;
    Object& copy = base_->GetWorld().Instantiate(item, parent);
    copy.SetActive(false);
    copy.SetPosition(column.Position() + kUp * (pitch * static_cast<float>(layer)));
    copy.SetRotation(column.Rotation());
    pool_.push_back(&copy);
  }
}

void ItemPile::Bind(int& saved_cell, int value) {
  count.Bind(saved_cell, value);
  late = value;
}

void ItemPile::Add(int amount) {
  count = SaturatingSum(count, amount);
  if (instant) late = count;
}

void ItemPile::Remove(int amount) {
  count -= amount;
  late = count;
}

void ItemPile::Show(int amount) {
  // Keeps both loops inside the pool when the count is larger than the pool or negative.
  amount = std::clamp(amount, 0, static_cast<int>(pool_.size()));
  while (shown_ < amount) pool_[shown_++]->SetActive(true);
  while (shown_ > amount) pool_[--shown_]->SetActive(false);
}

Object& ItemPile::Slot(int n) const {
  if (!base_) throw std::logic_error("the pile was never built");
  if (pool_.empty()) return *base_;
  return *pool_[n >= 1 && n <= static_cast<int>(pool_.size()) ? n - 1 : 0];
}

}  // namespace tide
