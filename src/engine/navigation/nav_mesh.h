#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/tile_baker.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tide {

// The tiles of a walkable surface, and the searches on them. Every point it returns has y = 0.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();

  // Bakes the tiles whose footprints differ from the last time, and returns how many.
  int Rebuild(const std::vector<const Footprint*>& footprints);
  bool Empty() const { return tiles_.empty(); }
  // Differs after every rebuild that changed something.
  std::uint32_t Version() const { return version_; }

  std::optional<Vec3> Nearest(const Vec3& point, float max_distance) const;
  // Fills `corners` with the way after `from`, up to the nearest that one can get to `to`.
  void FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

  // How far off the surface a point may lie and still be brought onto it.
  static constexpr float kFarthest = 200;

 private:
  // A point on the surface and the polygon that holds it.
  struct Place {
    Vec3 point;
    std::uint32_t polygon;
  };

  std::optional<Place> Locate(const Vec3& point, float max_distance) const;
  bool InSight(const Place& from, const Vec3& to) const;
  void CutCorners(Vec3 from, std::vector<Vec3>& corners) const;
  void ReplaceTile(const Tile& tile, const std::vector<const Footprint*>& footprints);

  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  // The hashes of the footprints that each tile was baked from.
  std::map<Tile, std::vector<std::uint64_t>> tiles_;
  std::uint32_t version_ = 0;
};

}  // namespace tide
