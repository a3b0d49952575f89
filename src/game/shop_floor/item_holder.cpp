/*
 * Gives every holder the same four piles and moves items between them. The counts change at once
 * in HandOver and Deliver; the flight is only for show, and the receiver's display count catches
 * up when LandLater fires. Code that takes an Item finds the matching pile, base, templates and
 * flight type through one table.
 */
#include "game/shop_floor/item_holder.h"

#include "game/play/game_code.h"
#include "game/shop_floor/player/air_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

struct ItemTraits {
  ItemPile ItemHolder::*pile;
  Object* ItemHolder::*base;
  GameCode::PerHaveType<Template> GameCode::*templates;
  int air_type;
};

const ItemTraits& TraitsOf(Item item) {
  using H = ItemHolder;
  // The rows must stay in the order of the Item enum, whose value is the index: kDust is 2 and
  // picks the third row. A new kind needs its row at the same place.
  static constexpr ItemTraits kTraits[] = {
      {&H::bush, &H::objectBushOffset, &GameCode::prefabBush, AirCode::AIR_TYPE_BUSH},
      {&H::stock, &H::objectStockOffset, &GameCode::prefabStock, AirCode::AIR_TYPE_STOCK},
      {&H::dust, &H::objectDustOffset, &GameCode::prefabDust, AirCode::AIR_TYPE_DUST},
      {&H::lot, &H::objectLotOffset, &GameCode::prefabLot, AirCode::AIR_TYPE_LOT},
  };
  return kTraits[static_cast<int>(item)];
}

}  // namespace

ItemPile& ItemHolder::Pile(Item item) { return this->*TraitsOf(item).pile; }

Object& ItemHolder::PileBase(Item item) const { return *Ref<Object>(this->*TraitsOf(item).base); }

bool ItemHolder::Carrying() const {
  return bush.count > 0 || stock.count > 0 || dust.count > 0 || lot.count > 0;
}

bool ItemHolder::CarriesOtherThan(Item item) const {
  return std::ranges::any_of(kItems,
                             [&](Item other) { return other != item && Pile(other).count > 0; });
}

void ItemHolder::Refresh() {
  for (const Item item : kItems) Pile(item).Redraw();
}

void ItemHolder::Receive(Item item) {
  Pile(item).Add(1);
  Refresh();
}

void ItemHolder::Release(Item item) {
  Pile(item).Remove(1);
  Refresh();
}

void ItemHolder::BuildPile(Item item, int size, Object* parent) {
  const Template& look = ((*gameCode).*TraitsOf(item).templates).at(HaveType());
  Pile(item).Build(look, size, WithColumns(std::array{&PileBase(item)}), StackPitch(item), parent);
}

// For bases A and B, where only A has a column child C, the result is A, C, B. Items are laid out
// across the columns in this order.
std::vector<Object*> ItemHolder::WithColumns(std::span<Object* const> bases) {
  std::vector<Object*> columns;
  for (Object* base : bases) {
    columns.push_back(base);
    for (const auto& child : base->Children()) {
      if (child->Name() == kPileColumn) columns.push_back(child.get());
    }
  }
  return columns;
}

std::string_view ItemHolder::Gait(bool running) const {
  if (running) return Carrying() ? "STATE_RUN_HAVE" : "STATE_RUN";
  return Carrying() ? "STATE_IDLE_HAVE" : "STATE_IDLE";
}

void ItemHolder::HandOver(Item item, ItemHolder& from, ItemHolder& to) {
  const ItemPile& source = from.Pile(item);
  // Picked before Release lowers the count, so the flight starts from the top item. The reference
  // stays good afterwards, because releasing hides the pooled object and does not destroy it.
  const Object& origin = source.Slot(source.count);
  from.Release(item);
  Deliver(item, origin, to);
  if (&from == &Myself()) gameCode->CheckAndPlayVib();
}

void ItemHolder::Deliver(Item item, const Object& origin, ItemHolder& to) {
  // Has to come first, so that Slot(pile.count) below is the new item's own place. A landed pile
  // of 4 becomes 5 and the flight ends at slot 5, while only 4 are shown until the landing.
  to.Receive(item);
  SaveLater();
  ItemPile& pile = to.Pile(item);
  if (&to == &Myself()) {
    gameCode->airCode->SetAirLocal2(TraitsOf(item).air_type, origin, pile.Slot(pile.count));
    gameCode->CheckAndPlayVib();
  } else {
    gameCode->airCode->SetAirWorld(TraitsOf(item).air_type, origin, pile.Slot(pile.count));
  }
  // An instant pile has already raised its display count in Add; a landing on top would push it
  // above the real count.
  if (!pile.instant) LandLater(to, pile);
}

void ItemHolder::LandLater(ItemHolder& holder, ItemPile& pile) {
  // The call is the holder's own, so it comes to nothing when the holder has gone by then.
  holder.Delay(AirCode::AIR_SPEED_TARGET, [&holder, &pile] {
    pile.Land();
    holder.Refresh();
  });
}

}  // namespace tide
