/*
 * Starts from the mesh's rest places, adds the weighted morph shifts, then blends up to four bone
 * matrices for each vertex and overwrites its place.
 */
#include "platform/render/model/deform.h"

namespace fm {

void Deform(const Mesh& mesh, std::span<const float> morphWeights, std::span<const Mat4> bones,
            std::vector<VertexPlace>& result) {
  result = mesh.places;
  for (size_t morph = 0; morph < morphWeights.size(); ++morph) {
    const float weight = morphWeights[morph];
    if (std::abs(weight) < 1e-3f) continue;
    for (const Morph::Shift& shift : mesh.morphs[morph].shifts) {
      result[shift.vertex].position += shift.position * weight;
      result[shift.vertex].normal += shift.normal * weight;
    }
  }
  if (bones.empty()) return;

  for (size_t vertex = 0; vertex < result.size(); ++vertex) {
    const VertexWeights& skin = mesh.weights[vertex];
    // The first influence is taken untested, so default weights of 1, 0, 0, 0 simply follow bone
    // 0.
    Mat4 matrix = bones[skin.bones[0]] * skin.weights[0];
    for (int i = 1; i < 4; ++i) {
      if (skin.weights[i] > 0) matrix += bones[skin.bones[i]] * skin.weights[i];
    }
    // With w at 0, a matrix's translation moves the position but not the normal.
    result[vertex] = {Vec3(matrix * Vec4(result[vertex].position, 1)), Vec3(matrix * Vec4(result[vertex].normal, 0))};
  }
}

}  // namespace fm
