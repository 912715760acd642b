#pragma once

#include "interaction/doors/hinged_prop.h"

namespace fm {

/// A window that the player can open and climb through.
class InteractableDoor : public HingedProp {
 public:
  static void Describe(Type<InteractableDoor>& type);

  Ref<SceneObject> trapPlacingPoint;

 protected:
  void PlayHingeSound(bool opening) const override;
};

}  // namespace fm
