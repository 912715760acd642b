#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// The teacher's lines that her clips call for by name. It sits on her model.
class SituationSounds : public Component {
 public:
  static void Describe(Type<SituationSounds>& type);

  void playPinReaction();
  void ShoutBeforeleave() { SayOverQuiet(shoutBeforeLeave); }
  void ShoutInFear() { PlayPlain(shoutInFear); }
  void ShoutInFear2() { PlayPlain(shoutInFear2); }
  void Snoring() { PlayPlain(snoring); }
  void MordraScreem();
  void AnimalTrap() { SayOverQuiet(animalTrap); }
  void AnimalTrapAfter() { SayOverQuiet(animalTrapAfter); }
  void MouseTrap() { SayOverQuiet(mouseTrap); }
  void MouseTrapAfter() { SayOverQuiet(mouseTrapAfter); }
  void AngerSound() { SayOverQuiet(angerDialogue); }
  void ScreamSound();

  /// For lines that leave her mouth to the clip.
  Ref<AudioSource> mAudioSource;
  Sound pinReaction, shoutBeforeLeave, shoutInFear, shoutInFear2, snoring, mordraScreem, animalTrap, animalTrapAfter,
      mouseTrap, mouseTrapAfter, angerDialogue, screamSound;

 private:
  void PlayPlain(const Sound& line);
  void Say(const Sound& line);
  void SayOverQuiet(const Sound& line);
  void LowerAmbience();
};

/// Her steps, which her clips call for by name.
class Footsteps : public Component {
 public:
  static void Describe(Type<Footsteps>& type);

  void playFootStepSound();
  void FootStep02();

  Ref<AudioSource> footstep1;
  Ref<AudioSource> footstep2;
};

}  // namespace fm
