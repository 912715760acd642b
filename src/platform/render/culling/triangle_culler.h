#pragma once

#include <span>
#include <vector>

#include "platform/render/culling/frustum.h"
#include "platform/render/model/mesh.h"

namespace fm {

/// Picks the triangles of a submesh that can show, the nearest first. A software rasteriser shades vertices and sorts
/// triangles on a single core, at some twenty times the cost of this test, and two in three would be wasted.
class TriangleCuller {
 public:
  struct Request {
    const Mesh& mesh;
    const Submesh& submesh;
    /// Where bones and morphs have put the vertices; empty when they rest.
    std::span<const VertexPlace> deformed;
    /// Both in the mesh's space.
    Frustum frustum;
    Vec3 eye;
    bool keepBacks;
  };

  /// The indices hold until the next call.
  std::span<const VertexIndex> Cull(const Request& request);

 private:
  struct Candidate {
    float distance;
    const Cluster* cluster;
  };

  std::vector<Candidate> candidates_;
  std::vector<VertexIndex> indices_;
};

}  // namespace fm
