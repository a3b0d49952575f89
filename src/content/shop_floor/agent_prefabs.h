#pragma once

namespace tide {

class GameCode;

// Gives `game` the templates of everything that it creates into slots: the agents and the drops.
void SetAgentTemplates(GameCode& game);

}  // namespace tide
