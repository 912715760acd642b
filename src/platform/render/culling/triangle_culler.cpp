/*
 * Narrows a submesh to the triangles worth drawing in two passes: whole clusters against the
 * frustum, then single triangles by which way they face. Clusters at rest are ordered by the
 * distance of their centres, so the order among triangles inside one cluster stays that of the
 * mesh. A deformed mesh skips both the frustum test and the sort.
 */
#include "platform/render/culling/triangle_culler.h"

#include <algorithm>

namespace fm {

std::span<const VertexIndex> TriangleCuller::Cull(const Request& request) {
  const bool resting = request.deformed.empty();
  candidates_.clear();
  for (const Cluster& cluster : request.submesh.clusters) {
    if (resting && !request.frustum.Touches(cluster.extent)) continue;
    candidates_.push_back({glm::distance(cluster.extent.Center(), request.eye), &cluster});
  }
  if (resting) std::ranges::sort(candidates_, {}, &Candidate::distance);

  // The buffer only grows. The clusters' index counts must add up to no more than `indexCount`,
  // because even a rejected triangle is written before it is dropped.
  if (indices_.size() < request.submesh.indexCount) indices_.resize(request.submesh.indexCount);
  const VertexPlace* const places = resting ? request.mesh.places.data() : request.deformed.data();
  VertexIndex* kept = indices_.data();
  for (const Candidate& candidate : candidates_) {
    const VertexIndex* corners = &request.mesh.indices[candidate.cluster->firstIndex];
    for (const VertexIndex* const end = corners + candidate.cluster->indexCount; corners < end; corners += 3) {
      const Vec3& first = places[corners[0]].position;
      const Vec3 outward = glm::cross(places[corners[1]].position - first, places[corners[2]].position - first);
      // Always copying, and only sometimes advancing, avoids a branch that cannot be predicted.
      std::copy_n(corners, 3, kept);
      // The step is 3 or 0, and after 0 the next triangle overwrites this one. A triangle seen
      // edge-on gives a product of 0 and goes too, unless backs are kept.
      kept += 3 * (request.keepBacks | (glm::dot(outward, request.eye - first) > 0));
    }
  }
  return {indices_.data(), kept};
}

}  // namespace fm
