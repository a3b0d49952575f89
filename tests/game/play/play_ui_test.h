#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"
#include "support/game_test.h"

namespace tide {

// The play scene, with what the tests of its windows have in common.
class PlayUiTest : public GameTest {
 protected:
  static inline const std::string kShopList = "WindowShop/Scroll View/Viewport/Content/";

  void Enter(const PreparedSave& save) {
    game.Start(save);
    ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
  }

  GameCode& Play() { return game.Get<GameCode>("GameCode"); }
  MyselfCode& Myself() { return *Play().myselfCode; }
  const std::string& TextAt(std::string_view path) { return game.Get<Text>(path).GetText(); }

  // Drags the stick for a moment. False when the shopkeeper did not answer.
  bool Steer() {
    const Vec2 start = game.GetWorld().screen.size * Vec2(0.5f, 0.62f);
    game.Press(start);
    game.Move(start + Vec2(0, 40));
    game.Step();
    const bool steered = Play().swipeAngleCode->CheckInputFlag();
    game.Release();
    return steered;
  }

  // These tests are about the windows, so they skip the walk.
  void StandOn(const Object& place) {
    Myself().Owner().SetPosition(place.Position());
    ASSERT_TRUE(game.RunUntil([this] { return Play().CheckWindowOpen(); }, 2s)) << place.Path();
  }

  void TapTwice(std::string_view path) {
    game.TapWhenReady(path);
    game.Tap(game.GetWorld().pointer.Position());
  }

  void WatchAd() {
    ASSERT_TRUE(game.RunUntil([this] { return game.AdShowing(); }, 1s));
    game.FinishAd();
    game.RunFrames(5);
  }
};

}  // namespace tide
