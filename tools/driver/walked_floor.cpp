#include "driver/walked_floor.h"

#include "engine/physics/character_controller.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// A step that ends nearer than this to where it was aimed got there.
constexpr float kStepSlack = 0.01f;

}  // namespace

WalkedFloor::WalkedFloor(MyselfCode& myself, const Vec3& from) : origin_(from) {
  CharacterController& body = *myself.characterController;
  cells_.insert({0, 0});
  std::vector<Cell> frontier{{0, 0}};
  while (!frontier.empty()) {
    const Cell cell = frontier.back();
    frontier.pop_back();
    reached_.push_back(Place(cell));
    for (const Cell& way : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
      const Cell next{cell.first + way.first, cell.second + way.second};
      myself.Warp(Place(cell));
      body.Move(Place(next) - Place(cell));
      ends_.push_back(myself.Owner().Position());
      if (Distance(Flat(ends_.back()), Flat(Place(next))) < kStepSlack &&
          cells_.insert(next).second) {
        frontier.push_back(next);
      }
    }
  }
}

// Every point of the plan lies within half a step of a place of the grid, and so well inside the
// body of his that stood there.
bool WalkedFloor::Clear(const Vec3& point, const Rect& plan) const {
  const Vec2 offset{point.x - origin_.x, point.z - origin_.z};
  const glm::ivec2 low = glm::ceil((offset + plan.min) / kStep - 0.5f);
  const glm::ivec2 high = glm::floor((offset + plan.max) / kStep + 0.5f);
  for (int x = low.x; x <= high.x; ++x) {
    for (int z = low.y; z <= high.y; ++z) {
      if (!cells_.contains({x, z})) return false;
    }
  }
  return true;
}

Vec3 WalkedFloor::Place(const Cell& cell) const {
  return origin_ + Vec3(cell.first, 0, cell.second) * kStep;
}

}  // namespace tide
