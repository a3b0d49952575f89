#pragma once

#include <functional>

#include "driver/walker.h"
#include "game/play/play_ui_test.h"

namespace tide {

// The play scene, walked through as a player walks.
class ShopFloorTest : public PlayUiTest {
 protected:
  // Walks there, and stands until `done`. The walk may be cut short by what it sets off.
  bool Visit(std::string_view path, const std::function<bool()>& done) {
    game.RunUntil([this] { return !Myself().CameraBusy(); });
    walker.WalkTo(path);
    return game.RunUntil(done);
  }

  void WaitForPlay() {
    ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
  }

  Walker walker{game};
};

}  // namespace tide
