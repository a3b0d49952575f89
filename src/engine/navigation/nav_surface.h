#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

class NavMesh;

// Where agents can walk: the level ground at y = 0, made from the running, solid colliders under
// this object that are not movers. Those whose top is at y = 0 are floor, and those that stand up
// from it are obstacles. Agents use the surface that was enabled last. It is baked on its first
// frame, unless Rebuild came sooner.
class NavSurface : public Component {
 public:
  // How far the surface keeps from obstacles and from the floor's edge. The grid that it is baked
  // on can add up to 0.3, so put markers 0.7 clear and make doorways 1.4 wide.
  static constexpr float kAgentRadius = 0.4f;

  NavSurface();
  ~NavSurface() override;

  // Bakes the tiles whose colliders have changed, and returns how many those were.
  int Rebuild();

  // The nearest walkable point, if there is one within `max_distance`.
  std::optional<Vec3> Sample(const Vec3& point, float max_distance) const;
  // Whether an agent that starts at `from` comes to stand on `to`, heights aside.
  bool Reachable(const Vec3& from, const Vec3& to) const;
  // The corners of the way after `from`. The last is `to`, or the nearest that one can get to it.
  // Empty when there is no surface.
  std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

 private:
  struct Survey;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  std::unique_ptr<NavMesh> mesh_;
  std::vector<Survey> surveys_;
};

}  // namespace tide
