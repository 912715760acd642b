#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The reach of the teacher's avatar. It catches the intruder unless a wall or a door is between them.
class Neighbor : public Component {
 public:
  static void Describe(Type<Neighbor>& type);

  void OnTriggerEntered(Collider& other) override;
  /// The door between them may have opened since.
  void OnTriggerStayed(Collider& other) override { OnTriggerEntered(other); }

  Ref<SceneObject> raycastPoint;
};

}  // namespace fm
