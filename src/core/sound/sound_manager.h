#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// Plays the short effects by name. They share one source, so a new effect cuts the one that is playing.
class SoundManager : public Component {
 public:
  NESTED_NAMED_ENUM(SoundEfect, CLICK, FOOTSTEP, DOOR_OPEN, SCREAM, OPEN_DOOR, CLOSE_DOOR, HIDE, UNHIDE, GRAVE_SOUND,
                    CARD_COLLECTION, DOOR_LOCK, RUNNING, BREATH, UNLOCKING_WITH_KEY, STUN_GUN, MORDRA_PIN_REACTION,
                    TrapAlert, MAINDOOROPENSOUND, MAINDOORCLOSESOUND, BUTTONCLICKSOUND, WINDOWOPENSOUND,
                    WINDOWCLOSESOUND, CABINOPENSOUND, CABINCLOSESOUND, DROPSOUND, LOCKOPENSOUND, DOORSHAKESOUND);

  static void Describe(Type<SoundManager>& type);
  static inline Ref<SoundManager>& instance = LaunchState<Ref<SoundManager>>();

  /// `PlaySound` on the instance; silent when there is none.
  static void Play(SoundEfect sound);
  /// The sound of every button.
  static void Click() { Play(SoundEfect::BUTTONCLICKSOUND); }

  void PlaySound(SoundEfect sound);
  void PlaySingle(const Sound& clip, float volume);
  /// With a delay above 0 (seconds), the source is stopped after it.
  void PlaySingle(AudioSource& source, float delayToStop);
  /// Only `RUNNING` can be stopped.
  void StopSound(SoundEfect sound);
  void PlayFootstep();
  /// Plays one of the clips at a slightly random pitch.
  void RandomizeSfx(const std::vector<Sound>& clips);

  void OnCreated() override;

  Ref<AudioSource> efxSource;
  Ref<AudioSource> FootStepSound;
  Ref<AudioSource> TrapAlertSource;
  Ref<AudioSource> clickSource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  Sound SCREAM, DOOR_OPEN, OPEN_DOOR, CLOSE_DOOR, HIDE, UNHIDE, GRAVESOUND, CARDCOLLECTION, DOORLOCK, RUNNING,
      UNLOCKINGWITHKEY, STUNGUN, MORDRAPIN, MAINDOOROPENSOUND, MAINDOORCLOSESOUND, BUTTONCLICKSOUND, WINDOWOPENSOUND,
      WINDOWCLOSESOUND, CABINOPENSOUND, CABINCLOSESOUND, DROPSOUND, LOCKOPENSOUND, DOORSHAKESOUND;
};

using SoundEfect = SoundManager::SoundEfect;

}  // namespace fm
