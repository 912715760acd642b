#pragma once

#include "platform/scene/component.h"

namespace fm {

/// A star that closes in on the HUD's star counter.
class ScreenSpaceMove : public Component {
 public:
  static void Describe(Type<ScreenSpaceMove>& type);

  /// The star has arrived: the counter shows it, and the picture hides.
  void StarDisable();
  void OnFrame() override;

  Ref<SceneObject> targetRect;
  float movementSpeed = 15;  // fraction of the way, a second
};

}  // namespace fm
