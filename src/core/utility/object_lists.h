#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace fm {

/// Skips those that are gone.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace fm
