#pragma once

#include "platform/base/named_enum.h"
#include "platform/render/model/mesh.h"

namespace fm {

/// Each is one metre across and centred on its origin. A Quad faces -Z, so a camera with no rotation sees it. A Decal
/// and a Disc lie flat and face up, with the top of their picture towards +Z.
NAMED_ENUM(Shape, Quad, Decal, Disc, Cube, Sphere, Cylinder);

const Mesh& ShapeMesh(Shape shape);

}  // namespace fm
