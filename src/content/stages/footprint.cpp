#include "content/stages/footprint.h"

#include <algorithm>

namespace tide {
namespace {

// Lower lies flat, like a shadow or a pool of light; higher passes over a head.
constexpr float kAnkleHeight = 0.3f;
constexpr float kHeadHeight = 2.5f;

}  // namespace

Rect StandingFootprint(const Mesh& mesh, float scale) {
  const std::vector<Vec3> corners = mesh.Positions();
  const std::vector<std::uint32_t> indices = mesh.Indices();
  Rect plan{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3& a = corners[indices[i]];
    const Vec3& b = corners[indices[i + 1]];
    const Vec3& c = corners[indices[i + 2]];
    const auto [low, high] = std::minmax({a.y, b.y, c.y});
    if (high * scale < kAnkleHeight || low * scale > kHeadHeight) continue;
    for (const Vec3& corner : {a, b, c}) {
      plan = {glm::min(plan.min, Vec2(corner.x, corner.z)),
              glm::max(plan.max, Vec2(corner.x, corner.z))};
    }
  }
  return plan;
}

}  // namespace tide
