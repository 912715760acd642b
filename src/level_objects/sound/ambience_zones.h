#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// One of two zones at a doorway that hand over to each other: passing it stops the ambience of the side that the
/// player leaves and arms the other. Neither starts the ambience of the side that he enters.
class ThresholdZone : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

 protected:
  Ref<AudioSource> ambienceLeft;
  Sound passingSound;
  Ref<SceneObject> otherZone;
};

/// The way in.
class SoundChange : public ThresholdZone {
 public:
  static void Describe(Type<SoundChange>& type);
};

/// The way out.
class ExitCollider : public ThresholdZone {
 public:
  static void Describe(Type<ExitCollider>& type);
};

/// The indoor ambience plays while the player is inside this zone, and the outdoor one while he is not: each change
/// switches the object of the one off and that of the other on.
class EnvironmentSoundChange : public Component {
 public:
  static void Describe(Type<EnvironmentSoundChange>& type);
  void OnTriggerEntered(Collider& other) override { Switch(other, true); }
  void OnTriggerLeft(Collider& other) override { Switch(other, false); }

  Ref<AudioSource> exteriorSound;
  Ref<AudioSource> interiorSound;

 private:
  void Switch(const Collider& other, bool inside);
};

}  // namespace fm
