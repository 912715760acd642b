#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Says where a window's planks go, and bars or frees the window.
class PlankManager : public Component {
 public:
  static void Describe(Type<PlankManager>& type);

  /// A plank is gone; the last one frees the window.
  void CheckPlankCount();
  void SetWindowUsable(bool usable);

  /// The planks take its pose and scale. Named "3", it gets a third plank.
  Ref<SceneObject> LockParent;
  int ActivePlankCount = 3;
};

}  // namespace fm
