#pragma once

#include <string>

#include "platform/content/object_definition.h"
#include "platform/scene/system.h"

namespace fm {

/// Turns content's `model: items/saw` into objects. The entry provides it: `engine.Provide<ModelSource>(...)`.
class ModelSource : public System {
 public:
  /// The model's nodes, with their renderers and colliders. The file is known to exist.
  virtual ObjectDefinition Define(const std::string& model) = 0;
  /// Three corners for each triangle of one of its meshes, for collision.
  virtual std::vector<Vec3> Triangles(const std::string& model, int mesh) = 0;
};

}  // namespace fm
