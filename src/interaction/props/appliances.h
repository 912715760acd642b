#pragma once

#include "interaction/props/environment_interactable.h"

namespace fm {

/// The toilet: its flush is the whole effect.
class CommodeInteraction : public EnvironmentInteractable {};

/// A tap, or anything else that one touch turns on and the next off.
class FixedItemsInteractable : public EnvironmentInteractable {
 public:
  static void Describe(Type<FixedItemsInteractable>& type);

  void OnInteraction() override;

  Ref<SceneObject> EnabledObject;

 private:
  bool isTapEnabled = false;
};

/// The television.
class InteractWithTV : public EnvironmentInteractable {
 public:
  static void Describe(Type<InteractWithTV>& type);

  void OnInteraction() override;

  /// The picture on its screen.
  Ref<SceneObject> EnabledObject;

 private:
  bool isTVEnabled = false;
};

/// The piano, which plays one of its phrases through the item's own source.
class PianoPlay : public EnvironmentInteractable {
 public:
  static void Describe(Type<PianoPlay>& type);

  void OnInteraction() override;

  std::vector<fm::Sound> PianoSounds;
  AudioPlayType audioType = AudioPlayType::PLAY_ONE_SHOT;
  float TimeToDisableSoundRange = 0;  // seconds after which a single phrase is cut off
  float LoopDisableSoundRange = 0;    // seconds after which a looping one is

 private:
  void DisableSoundRangeCollider();
};

/// The radio, which plays one of its tunes until that ends or it is tapped again.
class RadioOperator : public EnvironmentInteractable {
 public:
  static void Describe(Type<RadioOperator>& type);

  void OnInteraction() override;

  std::vector<fm::Sound> EnabledObjectSounds;
  bool isSoundLoop = false;

 private:
  Routine TurnOffAfter(float seconds);

  bool isRadioOn = false;
  RoutineId tune_{};
};

}  // namespace fm
