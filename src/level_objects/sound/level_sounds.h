#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// Has the teacher say a line when she walks in.
class PlaySoundAtPoint : public Component {
 public:
  static void Describe(Type<PlaySoundAtPoint>& type);
  void OnTriggerEntered(Collider& other) override;

  float WaitToPlayDialogue = 0;  // seconds
  Sound audioToPlay;
  Ref<Collider> ColliderToDetect;
  bool IsRepititive = false;

 private:
  Routine SayLater();
};

/// Cries out every 25 seconds.
class HelpMe : public Component {
 public:
  static void Describe(Type<HelpMe>& type);
  void OnStarted() override;

  Ref<AudioSource> helpMe;
  bool isEnable = false;

 private:
  Routine Cry();
};

/// Asks for the grave's sound the first time that the player steps in.
class GraveSoundEffect : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;
};

}  // namespace fm
