#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Walks an avatar of the online match.
class MovementControllerMultiplayer : public Component {
 public:
  static void Describe(Type<MovementControllerMultiplayer>& type);

  Ref<SceneObject> mainCamera;
  bool isActive = true;
  bool isSprint = false;
};

}  // namespace fm
