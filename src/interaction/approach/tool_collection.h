#pragma once

#include "interaction/approach/interactable.h"

namespace fm {

/// Lifts an object, flies it half-way to the camera and switches it off, in a second and a half.
Routine FlyToCamera(Ref<SceneObject> object, Vec3 camera);

/// Picks `mObject` up. It grants no key by itself.
class ToolCollection : public Interactable {
 public:
  void OnCheck() const override;

 protected:
  void OnInteraction() override;

 private:
  Routine PickUp();
};

}  // namespace fm
