/*
 * Bakes one square tile of level ground into Detour's format. Footprints are drawn flat into a
 * grid of cells; ground beneath obstacles is struck out, the rest is shrunk by the agent's radius,
 * and its outlines become polygons. TilesTouching has to reckon with the same rim as the bake, or
 * a change near a border would leave the neighbouring tile stale. A step that fails throws, and
 * the grids and meshes in hand are freed on the way out.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>
#include <stdexcept>

#include "engine/navigation/nav_surface.h"

namespace tide {
namespace {

constexpr float kCellSize = 0.2f;
// The nearest whole number of cells to a positive length; std::lround is not constexpr.
constexpr int CellsIn(float length) {
  // 12 / 0.2 + 0.5 is 60.5, which the cast cuts to 60. Without the half, a quotient just under 60
  // would become 59.
  return static_cast<int>(length / kCellSize + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

constexpr int kTileCells = CellsIn(Tile::kSize);
constexpr int kRadiusCells = CellsIn(NavSurface::kAgentRadius);
// A tile is baked with a rim, so that what stands just outside it still keeps agents away.
constexpr int kRimCells = kRadiusCells + 2;
// Four cells, 0.8: two for the radius and two to spare.
constexpr float kRim = kRimCells * kCellSize;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kPolygonCorners = 6;

// The ground is level, so heights only tell floor from obstacle: footprints are laid flat, the
// obstacles a few cells higher. Recast's surface lies one cell up, which brings it to y = 0.
constexpr float kCellHeight = 0.1f;
constexpr float kBottom = -kCellHeight;
constexpr float kFloorY = -kCellHeight / 2;
constexpr float kObstacleY = 3 * kCellHeight;
constexpr int kHeadroomCells = 10;
constexpr int kClimbCells = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool done) {
  if (!done) throw std::runtime_error("a tile of the walkable surface could not be baked");
}

void Rasterize(rcContext& context, const Footprint& footprint, rcHeightfield& field) {
  const float y = footprint.floor ? kFloorY : kObstacleY;
  const unsigned char area = footprint.floor ? RC_WALKABLE_AREA : RC_NULL_AREA;
  for (std::size_t i = 0; i < footprint.triangles.size(); i += 3) {
    const Vec3* corners = &footprint.triangles[i];
    const float a[] = {corners[0].x, y, corners[0].z};
    const float b[] = {corners[1].x, y, corners[1].z};
    const float c[] = {corners[2].x, y, corners[2].z};
    Check(rcRasterizeTriangle(&context, a, b, c, area, field, 0));
  }
}

Owned<rcPolyMesh> BakePolygons(const Tile& tile, const std::vector<const Footprint*>& footprints) {
  rcContext context(false);
  // Tile 1 spans x from 12 to 24, so its grid runs from 11.2 to 24.8, which is 68 cells.
  const float min[] = {tile.x * Tile::kSize - kRim, kBottom, tile.z * Tile::kSize - kRim};
  const float max[] = {min[0] + Tile::kSize + 2 * kRim, 1, min[2] + Tile::kSize + 2 * kRim};
  constexpr int kCells = kTileCells + 2 * kRimCells;
  rcHeightfield field;
  Check(rcCreateHeightfield(&context, field, kCells, kCells, min, max, kCellSize, kCellHeight));
  for (const Footprint* footprint : footprints) Rasterize(context, *footprint, field);
  // An obstacle lies about three cells above the floor's top, less than the ten asked for, so the
  // floor under it stops being walkable.
  rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, field);

  const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, field, *cells));
  // Erosion also eats two cells in from the grid's edges. The rim takes that loss, so floor that
  // runs on into the next tile is not cut back at the border.
  Check(rcErodeWalkableArea(&context, kRadiusCells, *cells));
  Check(rcBuildRegionsMonotone(&context, *cells, kRimCells, 0, kCells * kCells));

  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, *cells, kOutlineErrorCells, 0, *outlines));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Without outlines the fresh mesh keeps its zero polygons, which BakeTile takes to mean that
  // nothing is walkable.
  if (outlines->nconts > 0) Check(rcBuildPolyMesh(&context, *outlines, kPolygonCorners, *polygons));
  return polygons;
}

}  // namespace

std::vector<Tile> TilesTouching(const Rect& bounds) {
  // Bounds from 0.5 to 11 grow to -0.3 and 11.8, which gives tiles -1 and 0. Rounding down, not
  // towards zero, is what finds tile -1.
  const glm::ivec2 first(glm::floor((bounds.min - kRim) / Tile::kSize));
  const glm::ivec2 last(glm::floor((bounds.max + kRim) / Tile::kSize));
  std::vector<Tile> tiles;
  for (int x = first.x; x <= last.x; ++x) {
    for (int z = first.y; z <= last.y; ++z) tiles.push_back({x, z});
  }
  return tiles;
}

std::span<unsigned char> BakeTile(const Tile& tile,
                                  const std::vector<const Footprint*>& footprints) {
  const Owned<rcPolyMesh> polygons = BakePolygons(tile, footprints);
  if (polygons->npolys == 0) return {};
  std::fill_n(polygons->flags, polygons->npolys, 1);  // searches skip polygons with no flag

  // Level ground needs no detail mesh.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyFlags = polygons->flags;
  params.polyAreas = polygons->areas;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.tileX = tile.x;
  params.tileY = tile.z;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.walkableHeight = kHeadroomCells * kCellHeight;
  params.walkableRadius = NavSurface::kAgentRadius;
  params.walkableClimb = kClimbCells * kCellHeight;
  // The corners are stored as cell counts from bmin, so these must be the sizes that the grid was
  // baked with.
  params.cs = kCellSize;
  params.ch = kCellHeight;

  unsigned char* data = nullptr;
  int size = 0;
  // Detour copies the polygons into a block from dtAlloc, so its owner must free it with dtFree or
  // hand it to a dtNavMesh that will.
  Check(dtCreateNavMeshData(&params, &data, &size));
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace tide
