#pragma once

#include <gtest/gtest.h>

#include "driver/game_driver.h"
#include "support/log_watch.h"

namespace tide {

using namespace std::chrono_literals;

// The whole game, not yet started, on an empty data folder. A logged error fails the test.
class GameTest : public testing::Test {
 protected:
  LogWatch log;
  GameDriver game;
};

}  // namespace tide
