#pragma once

#include "characters/teacher/alert_component.h"
#include "characters/teacher/neighbour_controller.h"

namespace fm {

/// The teacher of a match that no second player has joined. Having lost the intruder, she walks on at once.
class NeighbourControllerMultiplayer : public NeighbourController {
 public:
  static void Describe(Type<NeighbourControllerMultiplayer>& type);

  void OnPlayerEscapeTheRange() override;
  /// If he is out of sight, she gives up the chase and walks to where he is.
  bool CheckIfPlayerEscapeTheRange() override;
};

class BotAlertComponent : public AlertComponent {
 public:
  static void Describe(Type<BotAlertComponent>& type);

  /// Sounds the alarm if nothing hides the intruder's view from her.
  void IsPlayerDetect();

  Ref<SceneObject> rayCastOrigion;
};

}  // namespace fm
