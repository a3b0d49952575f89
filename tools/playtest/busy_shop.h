#pragma once

#include "driver/game_driver.h"
#include "driver/prepared_save.h"

namespace tide {

// A save that starts on `stage`, which is open and has nothing built.
PreparedSave EmptyShop(int stage);
// The same with everything built, hired and stocked, and the shopkeeper by the counter.
PreparedSave BusyShop(int stage);
// Where the busy shop puts him.
Vec3 ByTheCounter(int stage);

// The save with the shopkeeper at `place` on `stage`.
PreparedSave StandingAt(const PreparedSave& save, int stage, const Vec3& place);
// Throws unless the shopkeeper stands at `place`, where a save put him: the game starts him at
// the entrance when it refuses the place.
void ExpectStanding(GameDriver& driver, const Vec3& place);
// Starts the game on `save`, and expects him there once play begins.
void StartStanding(GameDriver& driver, const PreparedSave& save, const Vec3& place);

}  // namespace tide
