/*
 * Keeps a Detour mesh of square tiles in step with the footprints on it, and answers where its
 * nearest point is and which way leads between two points. Rebuild bakes only the tiles whose
 * footprint hashes have changed. FindPath looks up its ends with Locate, tries the straight line
 * first, and else has Detour search the polygons and then cuts needless corners. Replacing a tile
 * makes its polygon references stale, so each query looks them up anew.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <stdexcept>

namespace tide {
namespace {

// Detour numbers tiles and polygons in 22 bits together.
constexpr int kMaxTiles = 1 << 12;
constexpr int kMaxPolygonsPerTile = 1 << 10;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;

// Most points lie on the surface, so the search for the nearest starts small and widens.
constexpr float kFirstSearchReach = 0.01f;
constexpr float kSearchGrowth = 6;

const dtQueryFilter kAnyPolygon;

}  // namespace

NavMesh::NavMesh()
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
  const dtNavMeshParams params{{0, 0, 0}, Tile::kSize, Tile::kSize, kMaxTiles, kMaxPolygonsPerTile};
  if (dtStatusFailed(mesh_->init(&params)) ||
      dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes))) {
    throw std::runtime_error("the walkable surface could not be set up");
  }
}

NavMesh::~NavMesh() = default;

int NavMesh::Rebuild(const std::vector<const Footprint*>& footprints) {
  std::map<Tile, std::vector<const Footprint*>> wanted;
  // Lists every tile known so far, with no footprints yet, so that one whose last footprint has
  // gone is baked again too.
  for (const auto& [tile, hashes] : tiles_) wanted[tile];
  for (const Footprint* footprint : footprints) {
    for (const Tile& tile : TilesTouching(footprint->bounds)) wanted[tile].push_back(footprint);
  }

  int baked = 0;
  for (const auto& [tile, covering] : wanted) {
    std::vector<std::uint64_t> hashes;
    for (const Footprint* footprint : covering) hashes.push_back(footprint->hash);
    // Order counts: the same footprints in another order bake the tile again.
    if (tiles_[tile] == hashes) continue;
    ReplaceTile(tile, covering);
    tiles_[tile] = std::move(hashes);
    ++baked;
  }
  if (baked > 0) ++version_;
  return baked;
}

void NavMesh::ReplaceTile(const Tile& tile, const std::vector<const Footprint*>& footprints) {
  // Detour adds no tile where one already is, so the old one goes first; where there is none, the
  // reference is 0 and nothing is removed.
  mesh_->removeTile(mesh_->getTileRefAt(tile.x, tile.z, 0), nullptr, nullptr);
  const std::span<unsigned char> data = BakeTile(tile, footprints);
  if (data.empty()) return;
  const int size = static_cast<int>(data.size());
  // The flag hands the data to the mesh, but only once the add succeeds; after a failure it must
  // be freed here.
  if (dtStatusFailed(mesh_->addTile(data.data(), size, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data.data());
    throw std::runtime_error("the walkable surface is too large");
  }
}

std::optional<Vec3> NavMesh::Nearest(const Vec3& point, float max_distance) const {
  const std::optional<Place> place = Locate(point, max_distance);
  return place ? std::optional(place->point) : std::nullopt;
}

std::optional<NavMesh::Place> NavMesh::Locate(const Vec3& point, float max_distance) const {
  const Vec3 center = Flat(point);
  // Even a `max_distance` of 0 searches as far as 0.01.
  const float limit = std::clamp(max_distance, kFirstSearchReach, kFarthest);
  for (float reach = kFirstSearchReach;; reach = std::min(reach * kSearchGrowth, limit)) {
    const Vec3 half(reach, 1, reach);
    Place place{};
    query_->findNearestPoly(&center.x, &half.x, &kAnyPolygon, &place.polygon, &place.point.x);
    place.point.y = 0;
    // The search box reaches farther at its corners than `reach`: at 0.06, a point 0.05 off in
    // both x and z is 0.071 away, and is left to the next, wider search.
    if (place.polygon != 0 && Distance(place.point, center) <= reach) return place;
    if (reach >= limit) return std::nullopt;
  }
}

void NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
  corners.clear();
  const std::optional<Place> start = Locate(from, kFarthest);
  if (!start) return;
  if (InSight(*start, Flat(to))) return corners.push_back(Flat(to));
  std::optional<Place> end = Locate(to, kFarthest);
  if (!end) return;

  dtPolyRef polygons[kMaxPathPolygons];
  int count = 0;
  query_->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x, &kAnyPolygon,
                   polygons, &count, kMaxPathPolygons);
  if (count == 0) return;
  // A way that falls short ends on its last polygon, as near as that comes.
  Vec3 way[kMaxCorners];
  int length = 0;
  query_->findStraightPath(&start->point.x, &end->point.x, polygons, count, &way[0].x, nullptr,
                           nullptr, &length, kMaxCorners);
  // The first point is the start itself and is skipped unless it is the only one. With no points
  // `i` begins at -1 and the loop does not run.
  for (int i = std::min(1, length - 1); i >= 0 && i < length; ++i) corners.push_back(Flat(way[i]));
  CutCorners(start->point, corners);
}

bool NavMesh::InSight(const Place& from, const Vec3& to) const {
  dtRaycastHit hit{};
  query_->raycast(from.polygon, &from.point.x, &to.x, &kAnyPolygon, 0, &hit);
  // Detour sets `t` to FLT_MAX when the ray arrives without meeting a wall; a failed query leaves
  // 0, which counts as out of sight.
  return hit.t > 1;
}

// The search runs from edge to edge of large polygons, which can bend the way round the corner of
// a tile in the middle of open ground.
void NavMesh::CutCorners(Vec3 from, std::vector<Vec3>& corners) const {
  constexpr float kNudge = 0.01f;  // a ray from the very corner of a polygon may leave it at once
  for (std::size_t i = 0; i + 1 < corners.size();) {
    const Vec3& next = corners[i + 1];
    const std::optional<Place> eye = Locate(MoveTowards(from, next, kNudge), 0);
    if (eye && InSight(*eye, MoveTowards(next, from, kNudge))) {
      // `i` and `from` stay, so the same eye now tries the corner after that.
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      from = corners[i++];
    }
  }
}

}  // namespace tide
