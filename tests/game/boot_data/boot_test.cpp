#include "support/game_test.h"

namespace tide {

TEST_F(GameTest, Boots) {
  game.Start();
  game.Restart();
}

}  // namespace tide
