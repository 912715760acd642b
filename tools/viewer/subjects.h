#pragma once

#include <string>
#include <vector>

#include "platform/render/model/extent.h"
#include "platform/scene/scene_object.h"

namespace fm::viewer {

/// The models or the template that a word names. A folder under assets/models/ names all the models in it.
std::vector<std::string> Expand(const std::string& word);

/// Builds a model or a template, with only the components that can be seen.
SceneObject& Build(const std::string& name);

/// "x,y,z", or the name of an object.
Pose FindPlace(const std::string& text);

/// Around all that is drawn below the object.
Extent VisibleExtent(const SceneObject& object);

}  // namespace fm::viewer
