/*
 * Walks to a goal by planning a path and dragging the on-screen stick towards its next corner.
 * WalkTo repeats plan, Steer and step each frame, and Lift ends the drag.
 */
#include "driver/walker.h"

#include "engine/navigation/nav_surface.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

constexpr float kNearEnough = 0.25f;
constexpr int kFramesPerPlan = 30;
constexpr int kMostFrames = 60 * 30;
// As shares of the screen. The spot is clear of the HUD and of the upgrade sheets.
const Vec2 kThumbSpot{0.5f, 0.62f};
// On a 1080 by 1920 screen this is 144 pixels either way, so the drag is equally long in all
// directions.
const Vec2 kFullDrag{1.2f / 9, 1.2f / 16};

}  // namespace

GameCode& Walker::Game() const { return driver_.Get<GameCode>("GameCode"); }

bool Walker::WalkTo(const Vec3& goal) {
  const Ref<GameCode> game = Game();
  const auto here = [&game] { return Flat(game->myselfCode->Owner().Position()); };
  std::vector<Vec3> corners;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    // Planning again every 30 frames corrects for drift and for changes on the floor.
    if (frame % kFramesPerPlan == 0) corners = game->_surface->FindPath(here(), Flat(goal));
    while (!corners.empty() && Distance(here(), Flat(corners.front())) < kNearEnough) {
      corners.erase(corners.begin());
    }
    if (corners.empty()) break;
    Steer(Normalized(Flat(corners.front()) - here()));
    step();
    // The step may have ended the scene, and here() would then read a game that is gone.
    if (!game) return false;
  }
  Lift();
  return game && Distance(here(), Flat(goal)) < 2 * kNearEnough;
}

// Does one pointer action a frame: moves a finger the stick has taken, lifts one it has not, or
// presses when the stick is active and no ad covers it.
void Walker::Steer(const Vec3& direction) {
  World& world = driver_.GetWorld();
  const Vec2 spot = kThumbSpot * world.screen.size;
  const SwipeAngleCode& stick = *Game().swipeAngleCode;
  if (stick.input_touch) {
    world.pointer.Move(spot + Vec2(direction.x, direction.z) * kFullDrag * world.screen.size);
  } else if (world.pointer.Held()) {
    world.pointer.Release(world.pointer.Position());
  } else if (stick.active && !driver_.AdShowing()) {
    world.pointer.Press(spot);
  }
}

void Walker::Lift() {
  Pointer& pointer = driver_.GetWorld().pointer;
  if (pointer.Held()) pointer.Release(pointer.Position());
  step();
}

}  // namespace tide
