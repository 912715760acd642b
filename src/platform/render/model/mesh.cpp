/*
 * Reorders a mesh's triangles into small, spatially close clusters and measures extents on the
 * way. Finish collects each submesh's triangles, Split recurses over them and appends their
 * indices to one new list, and that list finally replaces the old. Submesh ranges keep their
 * meaning if they lie back to back from index 0 in list order, as each writes back as many indices
 * as it had.
 */
#include "platform/render/model/mesh.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace fm {
namespace {

// An upper bound: 97 triangles split into 48 and 49, so no split leaves fewer than 48.
constexpr size_t kClusterTriangles = 96;

struct Triangle {
  Vec3 center;
  uint32_t firstIndex;
};

int LongestAxis(Vec3 size) { return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2; }

/// Halves the triangles along their longest axis until few are left, and appends each such group as a cluster.
void Split(std::span<Triangle> triangles, const Mesh& mesh, Submesh& submesh, std::vector<VertexIndex>& sorted) {
  if (triangles.size() > kClusterTriangles) {
    Extent centers;
    for (const Triangle& triangle : triangles) centers.Add(triangle.center);
    const int axis = LongestAxis(centers.Size());
    const size_t half = triangles.size() / 2;
    // Only the partition around the median matters here, so a full sort would be wasted; each
    // final group is sorted again below.
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<ptrdiff_t>(half), {},
                             [axis](const Triangle& triangle) { return triangle.center[axis]; });
    Split(triangles.first(half), mesh, submesh, sorted);
    Split(triangles.subspan(half), mesh, submesh, sorted);
    return;
  }

  // The modelled order follows the surface, so it reuses vertices best.
  std::ranges::sort(triangles, {}, &Triangle::firstIndex);
  Cluster& cluster = submesh.clusters.emplace_back();
  // Counted from the start of the mesh's whole new index list, not from the submesh.
  cluster.firstIndex = static_cast<uint32_t>(sorted.size());
  cluster.indexCount = static_cast<uint32_t>(triangles.size() * 3);
  for (const Triangle& triangle : triangles) {
    for (const VertexIndex vertex : std::span(mesh.indices).subspan(triangle.firstIndex, 3)) {
      sorted.push_back(vertex);
      cluster.extent.Add(mesh.places[vertex].position);
    }
  }
  submesh.extent.Add(cluster.extent);
}

// Both sums hold twice the true area, which cancels in the ratio, and the root turns areas into
// lengths. A 2 metre square that spans one whole uv unit gives sqrt(2 / 8) = 0.5.
float UvPerMetre(const Mesh& mesh, const Submesh& submesh) {
  float area = 0;
  float uvArea = 0;
  for (uint32_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; i += 3) {
    const auto place = [&](int corner) { return mesh.places[mesh.indices[i + corner]].position; };
    const auto uv = [&](int corner) { return Vec3(mesh.paints[mesh.indices[i + corner]].uv, 0); };
    area += glm::length(glm::cross(place(1) - place(0), place(2) - place(0)));
    uvArea += std::abs(glm::cross(uv(1) - uv(0), uv(2) - uv(0)).z);
  }
  return area > 0 ? std::sqrt(uvArea / area) : 0;
}

}  // namespace

// Run it once per mesh, since Split appends to the clusters and a second run would add them again.
void Mesh::Finish() {
  if (places.size() > kMostVertices) throw std::runtime_error("a mesh has more vertices than it can count");
  std::vector<VertexIndex> sorted;
  sorted.reserve(indices.size());
  std::vector<Triangle> triangles;
  for (Submesh& submesh : submeshes) {
    triangles.clear();
    for (uint32_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; i += 3) {
      const Vec3 sum = places[indices[i]].position + places[indices[i + 1]].position + places[indices[i + 2]].position;
      triangles.push_back({sum / 3.0f, i});
    }
    Split(triangles, *this, submesh, sorted);
    extent.Add(submesh.extent);
    // This reads the old index list through the submesh's range, so it has to come before the list
    // is replaced.
    if (!paints.empty()) submesh.uvPerMetre = UvPerMetre(*this, submesh);
  }
  indices = std::move(sorted);
  places.shrink_to_fit();
  paints.shrink_to_fit();
  weights.shrink_to_fit();
  for (Morph& morph : morphs) morph.shifts.shrink_to_fit();
}

}  // namespace fm
