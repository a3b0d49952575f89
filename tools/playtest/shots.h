#pragma once

#include <string>

namespace tide {

class GameDriver;

// Saves a PNG of the HUD and of each window of the play scene in `folder`, and gives their number.
// It wants an empty data folder, fills it with prepared saves, and ends with the game quit.
int TakeWindowShots(GameDriver& game, const std::string& folder);

}  // namespace tide
