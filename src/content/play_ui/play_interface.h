#pragma once

namespace tide {

class GameCode;

// The HUD, the windows, the curtain and the skin preview of the play scene. It gives `game` every
// interface object and sprite that it names, and binds the buttons to its handlers.
void BuildPlayInterface(GameCode& game);

}  // namespace tide
