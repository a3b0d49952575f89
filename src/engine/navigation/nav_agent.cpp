/*
 * Moves an object along the corners of a way over the walkable mesh. SetDestination only marks the
 * way as pending; Step then puts the agent on the surface where needed, finds the way, chooses the
 * pace and walks. The corners lie in reverse, so that reaching one is a pop from the back.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Farther than this from where the agent left it, its object has been moved by someone else.
constexpr float kDisplaced = 0.001f;
// Facing this much along the way is facing along it: the cosine of about a tenth of a degree.
constexpr float kAligned = 0.999998f;

}  // namespace

void NavAgent::SetDestination(const Vec3& destination) {
  // The same destination again starts no new search, even where the last one found no way.
  if (destination_ == destination) return;
  destination_ = destination;
  path_pending_ = true;
}

float NavAgent::RemainingDistance() const {
  if (corners_.empty()) return 0;
  float distance = Distance(*position_, corners_.back());
  for (std::size_t i = 1; i < corners_.size(); ++i) {
    distance += Distance(corners_[i - 1], corners_[i]);
  }
  return distance;
}

void NavAgent::OnEnable() { GetWorld().Use<Navigation>().agents.Add(*this, slot_); }

void NavAgent::OnDisable() {
  GetWorld().Use<Navigation>().agents.Remove(slot_);
  destination_.reset();
  position_.reset();
  corners_.clear();
  velocity_ = Vec3(0);
  pace_ = 0;
  path_pending_ = false;
}

void NavAgent::Step(const NavMesh& mesh, bool mesh_changed) {
  const Vec3 actual = Owner().Position();
  if (mesh_changed || !position_ || Distance(*position_, actual) > kDisplaced) {
    corners_.clear();
    position_ = mesh.Nearest(actual, NavMesh::kFarthest);
    // With no surface in reach, `position_` stays empty, so the next step tries again and a
    // pending way stays pending.
    if (!position_) return;
    Owner().SetPosition(*position_);
    path_pending_ = destination_.has_value();
  }
  // Pending is only ever set along with a destination, so there is one to dereference here.
  if (std::exchange(path_pending_, false)) {
    mesh.FindPath(*position_, *destination_, corners_);
    std::ranges::reverse(corners_);
  }
  pace_ = NextPace();
  velocity_ = Vec3(0);
  if (pace_ > 0 && DeltaTime() > 0) Walk(pace_ * DeltaTime());
}

float NavAgent::NextPace() const {
  if (stopped || corners_.empty()) return 0;
  const float pace = std::min(speed, pace_ + acceleration * DeltaTime());
  // The highest pace that braking can still bring to 0 in the distance left: with an acceleration
  // of 40 and 0.05 to go, sqrt(2 * 40 * 0.05) = 2.
  return auto_braking ? std::min(pace, std::sqrt(2 * acceleration * RemainingDistance())) : pace;
}

void NavAgent::Walk(float distance) {
  const Vec3 start = *position_;
  // One step may pass several corners; what each leaves of `distance` goes into the next leg.
  while (!corners_.empty() && Distance(*position_, corners_.back()) <= distance) {
    distance -= Distance(*position_, corners_.back());
    position_ = corners_.back();
    corners_.pop_back();
  }
  if (!corners_.empty()) position_ = MoveTowards(*position_, corners_.back(), distance);
  velocity_ = (*position_ - start) / DeltaTime();

  Object& object = Owner();
  const Vec3 heading = Normalized(*position_ - start);
  if (update_rotation && heading != Vec3(0) && glm::dot(object.Forward(), heading) < kAligned) {
    const float turn = angular_speed * DeltaTime();
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), turn));
  }
  object.SetPosition(*position_);
}

}  // namespace tide
