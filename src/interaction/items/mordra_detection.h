#pragma once

#include "platform/scene/component.h"

namespace fm {

/// A bear trap's trigger for the teacher: some time after she has stepped in, the trap is gone.
class MordraDetection : public Component {
 public:
  static void Describe(Type<MordraDetection>& type);

  void OnTriggerEntered(Collider& other) override;

  float DisableTrapTime = 0;  // seconds
  Ref<SceneObject> Trap;

 private:
  void DisableTrap();
};

}  // namespace fm
