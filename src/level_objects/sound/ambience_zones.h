#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// How long the ambience of the side that the player leaves takes to go at a doorway, in seconds.
constexpr float kDoorwayFadeSeconds = 0.75f;

/// One of two zones at a doorway that hand over to each other: passing it fades out the ambience of the side that the
/// player leaves over `fadeSeconds`, whatever its own fade, and arms the other.
class ThresholdZone : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  float fadeSeconds = kDoorwayFadeSeconds;

 protected:
  static void DescribeFade(auto& type) { type.Field("fadeSeconds", &ThresholdZone::fadeSeconds).AtLeast(0); }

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

/// The indoor ambience plays while the player is inside this zone, and the outdoor one while he is not. At each change
/// the side that he enters comes in as the one that he leaves goes, and the object of the one left is switched off once
/// it is silent.
class EnvironmentSoundChange : public Component {
 public:
  static void Describe(Type<EnvironmentSoundChange>& type);
  void OnTriggerEntered(Collider& other) override { Switch(other, true); }
  void OnTriggerLeft(Collider& other) override { Switch(other, false); }

  Ref<AudioSource> exteriorSound;
  Ref<AudioSource> interiorSound;
  float fadeSeconds = kDoorwayFadeSeconds;

 private:
  void Switch(const Collider& other, bool inside);
  Routine HandOver(Ref<AudioSource> coming, Ref<AudioSource> going);

  RoutineId handOver_{};
};

}  // namespace fm
