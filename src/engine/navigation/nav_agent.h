#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

class NavMesh;

// Walks its object over the NavSurface, at y = 0, and stops exactly on the destination or as near
// as the surface allows. Agents pass through each other. With no surface it waits. To teleport it,
// switch it off with SetEnabled, which forgets the destination, place it and switch it on again.
class NavAgent : public Component {
 public:
  // Units a second; 0 halts at once.
  float speed = 3.5f;
  // Units a second squared, when setting off and when braking.
  float acceleration = 40;
  // Slows down before the destination.
  bool auto_braking = true;
  // Turns +z along the way, by at most `angular_speed` degrees a second.
  bool update_rotation = true;
  float angular_speed = 720;
  // Stands still and keeps its way.
  bool stopped = false;

  // Cheap enough for every frame. The way is found in the frame's agent phase.
  void SetDestination(const Vec3& destination);
  const std::optional<Vec3>& Destination() const { return destination_; }
  bool PathPending() const { return path_pending_; }
  // Along the way that was last found; 0 with none.
  float RemainingDistance() const;
  const Vec3& Velocity() const { return velocity_; }

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  void Step(const NavMesh& mesh, bool mesh_changed);
  float NextPace() const;
  void Walk(float distance);

  std::optional<Vec3> destination_;
  // The corners still ahead, the next one last.
  std::vector<Vec3> corners_;
  // Where the agent last put its object; empty until it has been placed on the surface.
  std::optional<Vec3> position_;
  Vec3 velocity_{0};
  float pace_ = 0;
  bool path_pending_ = false;
  RosterSlot slot_;
};

}  // namespace tide
