#pragma once

#include "game/shop_floor/item_pile.h"
#include "game/shop_floor/play_actor.h"

namespace tide {

// The name of a further column of a pile, below the base of the pile.
inline constexpr std::string_view kPileColumn = "Column";

// Whoever can hold items: the shopkeeper, the agents and the facilities. Each builds only the
// piles that it uses.
class ItemHolder : public PlayActor {
 public:
  ItemPile bush;
  ItemPile stock;
  ItemPile dust;
  ItemPile lot;

  // Where the piles stand.
  Object* objectBushOffset = nullptr;
  Object* objectStockOffset = nullptr;
  Object* objectDustOffset = nullptr;
  Object* objectLotOffset = nullptr;

  ItemPile& Pile(Item item);
  const ItemPile& Pile(Item item) const { return const_cast<ItemHolder*>(this)->Pile(item); }
  Object& PileBase(Item item) const;
  bool Carrying() const;
  // A load is of one kind, so an item can be taken on only when this is false.
  bool CarriesOtherThan(Item item) const;

  // Redraws the holder from its fields.
  virtual void Refresh();
  // One item more or less, with whatever else that means for this holder.
  virtual void Receive(Item item);
  virtual void Release(Item item);

 protected:
  // The pool of `item`, on the pile's base and on the base's children named kPileColumn.
  void BuildPile(Item item, int size, Object* parent);
  // Each base followed by its children named kPileColumn: a wide pile stands on them all.
  static std::vector<Object*> WithColumns(std::span<Object* const> bases);
  // "STATE_RUN" or "STATE_IDLE", with "_HAVE" while something is carried.
  std::string_view Gait(bool running) const;

  // Moves one item at once, and shows it flying over.
  void HandOver(Item item, ItemHolder& from, ItemHolder& to);
  // The receiving half of that, for an item that starts at `origin`.
  void Deliver(Item item, const Object& origin, ItemHolder& to);
  // Raises the display count of a pile of `holder` as the item that has just left lands on it.
  void LandLater(ItemHolder& holder, ItemPile& pile);
};

}  // namespace tide
