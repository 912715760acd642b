#pragma once

#include "platform/scene/component.h"

namespace fm {

class AlertComponent;

/// The teacher's sight. While the player is inside its trigger, it casts rays at him and raises the alert when one
/// reaches him.
class LineOfSight : public Component {
 public:
  static void Describe(Type<LineOfSight>& type);

  /// Silences every sight, as while she has her back turned.
  static inline bool& deactive = LaunchState<bool>();

  /// Whether nothing stands between her eyes and the player, whichever way she faces.
  bool canSeePlayer(const SceneObject* player) const;
  /// Forgets the player at once. From `waitTime` on she is blind for a second, and then notices him anew.
  Routine ResetMe(float waitTime);

  void OnCreated() override { deactive = false; }
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  float interval = 0.2f;  // seconds between two rays
  LayerMask layerContainingObjects;
  Ref<AlertComponent> alertComponent;
  /// The alert of a match against the computer.
  Ref<AlertComponent> botAlertComponent;
  /// Her eyes.
  Ref<SceneObject> pointForRaycast;

  bool isPlayerInLineOfSight = false;
  /// It has raised the alert, and raises no other until this is cleared.
  bool foundPlayer = false;
  Ref<SceneObject> target;

 protected:
  virtual Routine LocateTarget();

 private:
  RoutineId watch_{};
};

}  // namespace fm
