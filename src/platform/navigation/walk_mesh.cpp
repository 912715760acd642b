/*
 * Holds a Detour navigation mesh of a single tile and searches it. The constructor builds and
 * loads the tile, then clears the flags of every polygon outside the largest connected area. The
 * shared filter passes only polygons with a flag set, so point and path searches see just that
 * area.
 */
#include "platform/navigation/walk_mesh.h"

#include <recastnavigation/DetourCommon.h>

#include <array>
#include <utility>

#include "platform/base/errors.h"

namespace fm {
namespace {

constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 256;
constexpr int kSearchNodes = 4096;

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  const auto corner = [&](int i) { return &tile.verts[polygon.verts[i] * 3]; };
  float area = 0;
  // `dtTriArea2D` gives twice the area as seen from above, so a 1 by 2 m rectangle counts 4. The
  // sums are only compared with each other, so the factor does not matter.
  for (int i = 2; i < polygon.vertCount; ++i) area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i)));
  return area;
}

}  // namespace

WalkMesh::WalkMesh(const WalkGeometry& geometry)
    : mesh_(dtAllocNavMesh(), dtFreeNavMesh), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  const auto [data, size] = BuildWalkData(geometry);
  // DT_TILE_FREE_DATA hands the data to the mesh, which frees it with the tile.
  if (!data || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA)) ||
      dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) {
    throw ContentError("a NavigationSurface has no walkable colliders below it");
  }
  KeepLargestArea();
}

void WalkMesh::KeepLargestArea() {
  const dtMeshTile& tile = *std::as_const(*mesh_).getTile(0);
  std::vector<int> islandOf(tile.header->polyCount, -1);
  std::vector<float> areas;
  for (int seed = 0; seed < tile.header->polyCount; ++seed) {
    if (islandOf[seed] >= 0) continue;
    const int island = islandOf[seed] = static_cast<int>(areas.size());
    areas.push_back(0);
    for (std::vector<int> open = {seed}; !open.empty();) {
      const dtPoly& polygon = tile.polys[open.back()];
      open.pop_back();
      areas.back() += AreaOf(tile, polygon);
      for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
        const auto neighbour = static_cast<int>(mesh_->decodePolyIdPoly(tile.links[link].ref));
        // Marked when found, not when popped, so that no polygon is opened twice and has its area
        // counted twice.
        if (std::exchange(islandOf[neighbour], island) < 0) open.push_back(neighbour);
      }
    }
  }
  const auto largest = std::ranges::max_element(areas) - areas.begin();
  for (int i = 0; i < tile.header->polyCount; ++i) {
    if (islandOf[i] != largest) mesh_->setPolyFlags(mesh_->getPolyRefBase(&tile) | i, 0);
  }
}

std::optional<Vec3> WalkMesh::Nearest(Vec3 point, Vec3 center, Vec3 halfSize) const {
  std::array<dtPolyRef, kMostPolygons> found;
  int count = 0;
  query_->queryPolygons(&center.x, &halfSize.x, &filter_, found.data(), &count, kMostPolygons);
  std::optional<Vec3> nearest;
  for (int i = 0; i < count; ++i) {
    Vec3 candidate;
    query_->closestPointOnPoly(found[i], &point.x, &candidate.x, nullptr);
    // Polygons are found by their bounding boxes, so a sloping one may be found although its
    // closest point is too high or too low.
    if (std::abs(candidate.y - center.y) > halfSize.y) continue;
    if (!nearest || Distance(candidate, point) < Distance(*nearest, point)) nearest = candidate;
  }
  return nearest;
}

bool WalkMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  const Vec3 reach(0.1f, 0.5f, 0.1f);
  dtPolyRef first = 0;
  dtPolyRef last = 0;
  query_->findNearestPoly(&from.x, &reach.x, &filter_, &first, nullptr);
  query_->findNearestPoly(&to.x, &reach.x, &filter_, &last, nullptr);
  std::array<dtPolyRef, kMostPolygons> corridor;
  int length = 0;
  query_->findPath(first, last, &from.x, &to.x, &filter_, corridor.data(), &length, kMostPolygons);
  // When the goal is out of reach, or the way is too long for the array, Detour returns a corridor
  // that ends short of it; that counts as no path.
  if (length == 0 || corridor[length - 1] != last) return false;

  std::array<Vec3, kMostCorners> points;
  int count = 0;
  // A corner at every polygon's edge keeps the heights right on stairs.
  query_->findStraightPath(&from.x, &to.x, corridor.data(), length, &points[0].x, nullptr, nullptr, &count,
                           kMostCorners, DT_STRAIGHTPATH_ALL_CROSSINGS);
  for (int i = 0; i < count; ++i) {
    // Drops a crossing that turns the way by less than 1 degree: of (0, 0, 0), (0, 0, 2) and (0,
    // 0, 5) the middle one goes, while the foot of a stair stays. The last point is always kept,
    // and `corners` must come in empty.
    const bool inLine =
        !corners.empty() && i + 1 < count && AngleBetween(points[i] - corners.back(), points[i + 1] - points[i]) < 1;
    if (!inLine) corners.push_back(points[i]);
  }
  return count > 0;
}

}  // namespace fm
