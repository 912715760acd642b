#pragma once

#include "platform/scene/component.h"

namespace fm {

class MovementControllerMultiplayer;

/// Joins an avatar of the online match to the controls and to the other device.
class ControlsAdapter : public Component {
 public:
  static void Describe(Type<ControlsAdapter>& type);

  void SprintStart();
  void SprintEnd();
  /// For the other player to hear of a door that this one has used.
  void interactWithDoorLocal(const std::string& pTarget);

  void OnStarted() override;

  Ref<MovementControllerMultiplayer> movement;
  /// What the computer-driven teacher's sight aims at.
  Ref<SceneObject> intrudorPointForRaycasrFromEnemy;
};

}  // namespace fm
