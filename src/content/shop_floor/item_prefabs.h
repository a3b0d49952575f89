#pragma once

namespace tide {

class GameCode;

// Gives `game` the templates of all that is stacked, and its AirCode those of all that flies.
void SetItemTemplates(GameCode& game);

}  // namespace tide
