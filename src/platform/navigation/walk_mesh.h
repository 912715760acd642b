#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/math.h"

namespace fm {

/// What a walk mesh is built from.
struct WalkGeometry {
  std::vector<Vec3> corners;  // three a triangle
  float agentRadius = 0;
  float agentHeight = 0;
  float stepHeight = 0;

  bool operator==(const WalkGeometry&) const = default;
};

/// The walkable surface as Detour polygons.
class WalkMesh {
 public:
  explicit WalkMesh(const WalkGeometry& geometry);

  /// The nearest walkable point whose polygon touches the box around `center`.
  std::optional<Vec3> Nearest(Vec3 point, Vec3 center, Vec3 halfSize) const;
  /// Both ends lie on the mesh.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

 private:
  void KeepLargestArea();

  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  dtQueryFilter filter_;
};

/// Runs Recast. The result is for `dtNavMesh::init` to own; it is empty when nothing is walkable.
std::pair<unsigned char*, int> BuildWalkData(const WalkGeometry& geometry);

}  // namespace fm
