#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "driver/temp_folder.h"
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

  // Quits, so that the next case starts from a new, empty data folder.
  void QuitForNextCase() {
    game.Quit();
    folders_.push_back(std::make_unique<TempFolder>());
    game.options.data_dir = folders_.back()->Path();
  }

  Walker walker{game};

 private:
  std::vector<std::unique_ptr<TempFolder>> folders_;
};

}  // namespace tide
