#pragma once

#include <gtest/gtest.h>

#include "driver/game_driver.h"
#include "support/log_watch.h"

namespace tide {

using namespace std::chrono_literals;

// The whole game, not yet started, on an empty data folder. A logged error fails the test.
class GameTest : public testing::Test {
 protected:
  // With an empty play scene, which leaves the save and the ads to the test.
  void LaunchWithoutPlay(const PreparedSave& save = {}) {
    game.Launch(save);
    game.GetWorld().RegisterScene("game", [](World&) {});
  }

  void StartWithoutPlay(const PreparedSave& save = {}) {
    LaunchWithoutPlay(save);
    ASSERT_TRUE(game.RunUntilScene("game"));
  }

  LogWatch log;
  GameDriver game;
};

}  // namespace tide
