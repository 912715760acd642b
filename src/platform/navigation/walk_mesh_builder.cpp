/*
 * Turns triangles into the data of one Detour tile. Recast rasterises them into a heightfield,
 * filters it by step and headroom, shrinks the open floor by the agent's radius, and traces
 * regions into contours and then polygons, which are packed for Detour. A step that reports
 * failure ends the build with an empty result.
 */
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "platform/navigation/walk_mesh.h"

namespace fm {
namespace {

constexpr float kCellSize = 0.12f;  // metres; a doorway leaves three cells once the agent's radius is taken off
constexpr float kCellHeight = 0.06f;
constexpr float kSteepestSlope = 45;  // degrees
constexpr int kCornersPerPolygon = DT_VERTS_PER_POLYGON;

// Ties a Recast object to its own free function, so that an early return releases it too.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* data, void (*free)(T*)) {
  return {data, free};
}

// Rounds up, so 0.35 m in cells of 0.12 m is 3 cells. The hundredth taken off keeps an exact
// multiple such as 0.3 / 0.06 at 5 when rounding error puts it just above.
int Cells(float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 0.01f)); }

/// By slope alone: the meshes come from a mirrored space and from boxes, so their winding says nothing.
std::vector<unsigned char> MarkWalkable(const std::vector<Vec3>& corners) {
  std::vector<unsigned char> areas;
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 normal = Normalized(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
    // A level triangle has a `normal.y` of 1 or -1, and the limit at 45 degrees is about 0.71. A
    // triangle without area keeps a zero normal and is not walkable.
    areas.push_back(std::abs(normal.y) > std::cos(Radians(kSteepestSlope)) ? RC_WALKABLE_AREA : RC_NULL_AREA);
  }
  return areas;
}

std::pair<unsigned char*, int> Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                    const WalkGeometry& geometry) {
  // Recast leaves the flags to the caller, and the query filter refuses a polygon that has none.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // In metres, unlike the cell counts that Recast's own steps take.
  params.walkableHeight = geometry.agentHeight;
  params.walkableRadius = geometry.agentRadius;
  params.walkableClimb = geometry.stepHeight;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = kCellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;
  // Stays null and 0 when Detour cannot build the tile, which `WalkMesh` takes as nothing
  // walkable.
  std::pair<unsigned char*, int> data{};
  dtCreateNavMeshData(&params, &data.first, &data.second);
  return data;
}

}  // namespace

std::pair<unsigned char*, int> BuildWalkData(const WalkGeometry& geometry) {
  if (geometry.corners.empty()) return {};
  Vec3 least = geometry.corners[0];
  Vec3 greatest = least;
  for (const Vec3& corner : geometry.corners) {
    least = glm::min(least, corner);
    greatest = glm::max(greatest, corner);
  }
  greatest.y += geometry.agentHeight;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&least.x, &greatest.x, kCellSize, &width, &depth);
  const int height = Cells(geometry.agentHeight, kCellHeight);
  const int climb = Cells(geometry.stepHeight, kCellHeight);

  rcContext context(false);
  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  {
    // Needed only to fill `open`, so it is freed at the end of this block.
    const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
    const std::vector<unsigned char> areas = MarkWalkable(geometry.corners);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &least.x, &greatest.x, kCellSize, kCellHeight) ||
        !rcRasterizeTriangles(&context, &geometry.corners[0].x, areas.data(), static_cast<int>(areas.size()), *solid,
                              1)) {
      return {};
    }
    // Must run before the headroom filter: it makes low obstacles within a step of the floor
    // walkable, and afterwards it could bring back places too low to stand in.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    if (!rcBuildCompactHeightfield(&context, height, climb, *solid, *open)) return {};
  }

  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each step works on the results of those before it, and && stops at the first failure. Eroding
  // comes first, so that the regions already keep the agent's radius away from walls.
  const bool built = rcErodeWalkableArea(&context, Cells(geometry.agentRadius, kCellSize), *open) &&
                     rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, 16, 400) &&
                     rcBuildContours(&context, *open, 0.9f, Cells(5, kCellSize), *contours) &&
                     rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons) &&
                     rcBuildPolyMeshDetail(&context, *polygons, *open, 0.7f, 0.1f, *detail);
  return built ? Pack(*polygons, *detail, geometry) : std::pair<unsigned char*, int>();
}

}  // namespace fm
