#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class LineOfSight;
class NeighbourController;

/// Turns a sighting into a chase, with its sounds.
class AlertComponent : public Component {
 public:
  static void Describe(Type<AlertComponent>& type);

  void Alert(SceneObject* seen);
  void PlayChaseSound();
  /// Lets the sight raise the alarm again.
  void StartLookingForTarget();
  /// Ends the sounds. It does not silence the sight.
  void StopLookingForTarget();

  void OnStarted() override;

  Ref<SceneObject> target;
  Ref<NeighbourController> NController;
  Ref<AudioSource> chaseSound;
  Ref<LineOfSight> lineOfSight;
  /// Plays when it is switched on.
  Ref<SceneObject> detectionSound;

 private:
  void StopChaseSound();
};

}  // namespace fm
