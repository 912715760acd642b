#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Keeps an element of the interface over an object of the scene, whatever the window's shape.
class PinOnScreen : public Component {
 public:
  static void Describe(Type<PinOnScreen>& type);
  void OnEnabled() override { OnAfterFrame(); }
  void OnAfterFrame() override;

  Ref<SceneObject> target;
};

}  // namespace fm
