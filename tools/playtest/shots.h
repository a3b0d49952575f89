#pragma once

#include <string>

namespace tide {

class GameDriver;

// Each saves PNGs in `folder`, named after what they show and the game's language, and gives
// their number. Each plays from saves of its own, and ends with the game quit.

// The HUD, every window of the play scene, and each kind of drop.
int TakeWindowShots(GameDriver& game, const std::string& folder);
// The consent question, the boot scene loading and failing, and the stage map with its windows.
int TakeSceneShots(GameDriver& game, const std::string& folder);

}  // namespace tide
