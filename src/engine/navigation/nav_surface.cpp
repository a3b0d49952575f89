/*
 * Turns the colliders under an object into footprints and has a NavMesh bake them into walkable
 * tiles. Footprints are kept between rebuilds, so that only colliders that are new or have moved
 * are triangulated again. Queries go straight to the mesh, which the surface owns, while
 * Navigation borrows it between OnEnable and OnDisable.
 */
#include "engine/navigation/nav_surface.h"

#include <string_view>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// What is lower is walked on, and what hangs higher is walked under.
constexpr float kStepHeight = 0.15f;
constexpr float kAgentHeight = 2;
constexpr float kArrived = 0.01f;

bool IsUnder(const Object& object, const Object& root) {
  return &object == &root || (object.Parent() && IsUnder(*object.Parent(), root));
}

// Has no triangles for a collider that is neither floor nor obstacle.
Footprint FootprintOf(const Collider& collider) {
  Footprint footprint{.triangles = collider.Triangles()};
  Vec3 min = footprint.triangles.at(0);
  Vec3 max = min;
  for (const Vec3& corner : footprint.triangles) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  // Rebuild drops a footprint without triangles. A slab whose top is at -0.2 is too low to matter,
  // and a beam from 2.5 to 3 leaves room beneath it.
  if (max.y < -kStepHeight || min.y > kAgentHeight) return {};
  footprint.bounds = {{min.x, min.z}, {max.x, max.z}};
  footprint.floor = max.y <= kStepHeight;
  // The hash covers the raw corners, from which bounds and floor follow, so it stands for those
  // too.
  footprint.hash =
      std::hash<std::string_view>()({reinterpret_cast<const char*>(footprint.triangles.data()),
                                     footprint.triangles.size() * sizeof(Vec3)});
  return footprint;
}

}  // namespace

// A collider's footprint, and the pose in which it was taken.
struct NavSurface::Survey {
  Ref<Collider> collider;
  std::uint32_t pose_version;
  Footprint footprint;
};

NavSurface::NavSurface() : mesh_(std::make_unique<NavMesh>()) {}

// Defaulted here because the header only declares NavMesh and Survey, and destroying the members
// needs the complete types.
NavSurface::~NavSurface() = default;

int NavSurface::Rebuild() {
  std::vector<Survey> earlier = std::exchange(surveys_, {});
  bool changed = false;
  for (Collider* collider : Collider::AllRunning(GetWorld())) {
    if (collider->IsTrigger() || collider->IsMover() || !IsUnder(collider->Owner(), Owner())) {
      continue;
    }
    const std::uint32_t version = collider->Owner().PoseVersion();
    const auto known = std::ranges::find_if(earlier, [&](const Survey& survey) {
      return survey.collider == collider && survey.pose_version == version;
    });
    changed |= known == earlier.end();
    surveys_.push_back(known != earlier.end() ? std::move(*known)
                                              : Survey{collider, version, FootprintOf(*collider)});
  }
  // Finding only known colliders does not mean that nothing changed: if four of five surveys are
  // found again, the count tells that one is gone.
  if (!changed && surveys_.size() == earlier.size()) return 0;

  // Points into surveys_, so it is filled only once that vector has stopped growing.
  std::vector<const Footprint*> footprints;
  for (const Survey& survey : surveys_) {
    if (!survey.footprint.triangles.empty()) footprints.push_back(&survey.footprint);
  }
  return mesh_->Rebuild(footprints);
}

std::optional<Vec3> NavSurface::Sample(const Vec3& point, float max_distance) const {
  return mesh_->Nearest(point, max_distance);
}

bool NavSurface::Reachable(const Vec3& from, const Vec3& to) const {
  const std::vector<Vec3> corners = FindPath(from, to);
  // A path to a blocked place ends at the nearest point instead, so the end has to be compared:
  // 0.3 short is not arrival, 0.005 short is.
  return !corners.empty() && Distance(corners.back(), Flat(to)) <= kArrived;
}

std::vector<Vec3> NavSurface::FindPath(const Vec3& from, const Vec3& to) const {
  std::vector<Vec3> corners;
  mesh_->FindPath(from, to, corners);
  return corners;
}

void NavSurface::OnEnable() { GetWorld().Use<Navigation>().Adopt(*mesh_); }

void NavSurface::OnDisable() { GetWorld().Use<Navigation>().Release(*mesh_); }

void NavSurface::OnFirstFrame() {
  if (mesh_->Empty()) Rebuild();
}

}  // namespace tide
