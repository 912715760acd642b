#pragma once

#include "platform/content/model_source.h"
#include "platform/render/model/model.h"

namespace fm {

class SceneObject;

/// assets/models/<name>.glb, read once and kept for the whole run. Throws a ContentError that names a damaged file.
const Model& LoadModel(const std::string& name);

/// Starts reading every model in those folders on another thread, so that the first level does not wait for them.
void PreloadModels(const std::vector<std::string>& folders);
size_t PreloadedModelCount();
/// Null while it is not read yet, and for a damaged one, which is reported when it is needed.
const Model* PreloadedModel(size_t index);

/// The object that was made from a model's node, below the object that asked for the model; null when it has gone.
SceneObject* FindModelObject(SceneObject& root, const Model& model, int node);

/// Expands a model into objects with renderers, colliders and a room.
class ModelLibrary : public ModelSource {
 public:
  ObjectDefinition Define(const std::string& name) override;
  std::vector<Vec3> Triangles(const std::string& name, int mesh) override;
};

}  // namespace fm
