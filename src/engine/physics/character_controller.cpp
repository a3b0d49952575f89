#include "engine/physics/character_controller.h"

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

// The capsule is swept against planes: each nearby shape is convex, so it lies wholly behind the
// plane through its nearest point, and no move that respects those planes can enter it. Moving to
// the allowed point nearest the target is what slides along walls and comes to rest in corners.

namespace tide {
namespace {

// Ground that is flatter than about 45 degrees is floor.
constexpr float kFloorNormalY = 0.7f;
// Smaller moves are rounding noise, and would make a resting capsule tremble.
constexpr float kNoise = 1e-4f;
constexpr float kAllowedOverlap = 0.01f;
constexpr int kSweepRounds = 3;
constexpr int kSolverRounds = 64;
constexpr float kStepOutReach = 12;
constexpr float kStepOutStride = 0.2f;
constexpr int kStepOutDirections = 16;

// Floors push only up, so that nothing creeps down a slope, and walls only sideways.
Gap Squared(const Gap& gap) {
  const bool level = std::abs(gap.normal.y) > kFloorNormalY;
  const Vec3 normal = level ? Vec3(0, gap.normal.y, 0) : Flat(gap.normal);
  const float length = glm::length(normal);
  return length > 0 ? Gap{normal / length, gap.distance / length} : gap;
}

// The move nearest to `wanted` that closes no gap, if there is one.
std::optional<Vec3> NearestAllowed(const Vec3& wanted, const std::vector<Gap>& gaps) {
  Vec3 move = wanted;
  std::vector<float> pushes(gaps.size());
  float largest_change = 0;
  for (int round = 0; round < kSolverRounds; ++round) {
    largest_change = 0;
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      const float depth = -gaps[i].distance - glm::dot(move, gaps[i].normal);
      const float change = std::max(depth, -pushes[i]);
      pushes[i] += change;
      move += gaps[i].normal * change;
      largest_change = std::max(largest_change, std::abs(change));
    }
    if (largest_change < kNoise / 10) break;
  }
  return largest_change < kAllowedOverlap / 10 ? std::optional(move) : std::nullopt;
}

// A body among its blockers. Places are shifts from where the body stands.
class Sweep {
 public:
  Sweep(Physics& physics, const Body& body, float reach)
      : body_(&body), blockers_(physics.BlockersNear(body, reach)) {}

  std::vector<Gap> GapsAt(const Vec3& place, float reach) const {
    std::vector<Gap> gaps;
    for (const Body* blocker : blockers_) body_->FindGaps(place, *blocker, reach, gaps);
    std::ranges::transform(gaps, gaps.begin(), Squared);
    return gaps;
  }

  bool IsFree(const Vec3& place) const {
    return std::ranges::all_of(GapsAt(place, 0),
                               [](const Gap& gap) { return gap.distance > -kAllowedOverlap; });
  }

  bool OnFloor(const Vec3& place) const {
    return std::ranges::any_of(GapsAt(place, kAllowedOverlap),
                               [](const Gap& gap) { return gap.normal.y > 0; });
  }

  // Each round looks again from where the last one ended, which carries it round corners.
  Vec3 Slide(Vec3 place, const Vec3& target) const {
    for (int round = 0; round < kSweepRounds; ++round) {
      const Vec3 wanted = target - place;
      const auto move = NearestAllowed(wanted, GapsAt(place, glm::length(wanted)));
      if (!move || glm::length(*move) < kNoise) break;
      place += *move;
      if (*move == wanted) break;
    }
    return place;
  }

  // Pushed out if that is enough, else the nearest free place beside, else above.
  Vec3 WayOut() const {
    const Vec3 pushed = Slide(Vec3(0), Vec3(0));
    if (IsFree(pushed)) return pushed;
    for (float distance = kStepOutStride; distance < kStepOutReach; distance += kStepOutStride) {
      for (int i = 0; i < kStepOutDirections; ++i) {
        const Vec3 place = Yaw(360.0f * i / kStepOutDirections) * kForward * -distance;
        if (IsFree(place)) return place;
      }
    }
    return kUp * kStepOutStride;
  }

 private:
  const Body* body_;
  std::vector<const Body*> blockers_;
};

}  // namespace

CharacterController::CharacterController(float radius, float height)
    : CapsuleCollider(radius, height, kUp * (height / 2)), radius_(radius) {
  AsMover();
}

void CharacterController::Move(const Vec3& displacement) {
  if (!Running()) return;
  Physics& physics = GetWorld().Use<Physics>();
  Body& body = GetBody();
  body.Follow();
  const float length = glm::length(displacement);
  Sweep sweep(physics, body, length + kAllowedOverlap);

  Vec3 place(0);
  if (!sweep.IsFree(place)) {
    sweep = Sweep(physics, body, length + kStepOutReach);
    place = sweep.WayOut();
  }
  const int strides = static_cast<int>(std::ceil(length / radius_));
  for (int i = 0; i < strides; ++i) {
    place = sweep.Slide(place, place + displacement / static_cast<float>(strides));
  }
  grounded_ = sweep.OnFloor(place);
  if (place != Vec3(0)) Owner().SetPosition(Owner().Position() + place);
}

}  // namespace tide
