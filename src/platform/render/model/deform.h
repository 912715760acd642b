#pragma once

#include <span>
#include <vector>

#include "platform/render/model/mesh.h"

namespace fm {

/// Applies morphs and then bones (none for a mesh with no skin). Doing this once on the processor serves every camera,
/// and is far cheaper than a skinning shader that runs in software.
void Deform(const Mesh& mesh, std::span<const float> morphWeights, std::span<const Mat4> bones,
            std::vector<VertexPlace>& result);

}  // namespace fm
