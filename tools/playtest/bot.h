#pragma once

#include <functional>

#include "driver/walker.h"
#include "game/shop_floor/item_pile.h"
#include "playtest/purchases.h"

namespace tide {

class FacilityCode;

// Plays as a thrifty player does: follows the guide arrows, keeps the shop running, and buys with
// money alone. It may read anything, but acts only through the pointer.
class Bot {
 public:
  explicit Bot(GameDriver& driver);

  // Runs after each frame that the bot steps. It may do anything, restarting the game included.
  std::function<void()> after_frame = [] {};

  // One errand on the way to full points on every stage in turn; it takes at least a frame.
  void Act();

 private:
  // Thrown out of an errand whose stage has gone.
  struct Interrupted {};

  void Step();
  void DismissWindows();
  // Taps the topmost button of one of these names that would take the tap.
  bool TapAny(std::initializer_list<std::string_view> names);
  // Waits for `done`, but no longer than `seconds`.
  void Wait(
      float seconds, const std::function<bool()>& done = [] { return false; });
  void Visit(const FacilityCode& facility, std::string_view child);

  void ChooseStage();
  void Play();
  bool FollowHint(int hint);
  void Buy(const Purchase& purchase);
  bool CollectMoney(int needed);
  void Work();

  void Unload(bool to_package);
  void Catch();
  void FetchGoods();
  void Fetch(const FacilityCode& source, std::string_view area, Item item);
  bool Clean();
  void Sell(const FacilityCode& seller, Item item);

  GameDriver& driver_;
  Walker walker_;
  Ref<GameCode> game_;
  int loads_of_goods_ = 0;
};

}  // namespace tide
