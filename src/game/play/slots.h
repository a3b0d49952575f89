#pragma once

#include <algorithm>
#include <array>

#include "engine/scene/world.h"

// Fixed arrays of agents or drops, in which an empty reference is a free slot.
namespace tide {

template <class T, std::size_t kSize>
using Slots = std::array<Ref<T>, kSize>;

template <class T, std::size_t kSize, class Matches>
int CountIn(const Slots<T, kSize>& slots, Matches matches) {
  return static_cast<int>(
      std::ranges::count_if(slots, [&](const Ref<T>& slot) { return slot && matches(*slot); }));
}

template <class T, std::size_t kSize>
int CountIn(const Slots<T, kSize>& slots) {
  return CountIn(slots, [](const T&) { return true; });
}

// The lowest slot whose occupant matches, or -1.
template <class T, std::size_t kSize, class Matches>
int FirstIn(const Slots<T, kSize>& slots, Matches matches) {
  for (std::size_t i = 0; i < kSize; ++i) {
    if (slots[i] && matches(*slots[i])) return static_cast<int>(i);
  }
  return -1;
}

// Instantiates `recipe` into the lowest free slot, if any, and calls `set_up(occupant, slot)`.
template <class T, std::size_t kSize, class SetUp>
void SpawnInto(Slots<T, kSize>& slots, World& world, const Template& recipe, SetUp set_up) {
  const auto free = std::ranges::find_if(slots, [](const Ref<T>& slot) { return !slot; });
  if (free == slots.end()) return;
  *free = world.Instantiate(recipe).Get<T>();
  set_up(**free, static_cast<int>(free - slots.begin()));
}

template <class T>
void Vacate(Ref<T>& slot) {
  slot->Owner().Destroy();
  slot = nullptr;
}

// Destroys the occupants that have `done_status`, each after a call of `farewell`.
template <class T, std::size_t kSize, class Farewell>
void RemoveDone(Slots<T, kSize>& slots, int done_status, Farewell farewell) {
  for (Ref<T>& slot : slots) {
    if (!slot || slot->status != done_status) continue;
    farewell(*slot);
    Vacate(slot);
  }
}

template <class T, std::size_t kSize>
void RemoveDone(Slots<T, kSize>& slots, int done_status) {
  RemoveDone(slots, done_status, [](const T&) {});
}

}  // namespace tide
