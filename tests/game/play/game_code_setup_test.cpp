#include <gtest/gtest.h>

#include "content/scenes/scenes.h"
#include "content/stages/stage_map.h"
#include "game/play/game_code.h"
#include "support/game_test.h"

namespace tide {
namespace {

// A map maker renamed a group of markers; the stage is still played, and the log says so.
TEST(GameCodeSetup, AMarkerThatCannotBeHiddenIsToldAndTheStageIsPlayed) {
  LogWatch log;
  GameDriver game;
  game.Launch();
  game.GetWorld().RegisterScene("game", [](World& world) {
    BuildGameScene(world);
    world.Find<GameCode>("GameCode")->prefabMap[0] = [](Object& map) {
      BuildStageMap(map, 0);
      map.Child("DropPosition").SetName("DropPositions");
    };
  });
  ASSERT_TRUE(game.RunUntil([&] {
    const GameCode* code = game.GetWorld().Find<GameCode>("GameCode");
    return code && code->state == GameCode::STATE_PLAY;
  }));
  EXPECT_EQ(log.Count("the markers of stage 0 are not all hidden"), 1);
}

}  // namespace
}  // namespace tide
