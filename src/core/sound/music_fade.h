#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// Brings the music of its object's source in and out gradually, so that it never jumps over what else plays. The
/// source's volume in content is the level that it fades in to. A source that plays as its object first wakes comes in
/// over `fadeInSeconds` too, such as a scene's music over the fading sound of the scene before; 0 starts it at once, as
/// a jingle's first beat should. Switched on again later, as an ambience is at the house's walls, it starts at once at
/// its level. Fades follow real time, as sound does.
class MusicFade : public Component {
 public:
  static void Describe(Type<MusicFade>& type);

  /// `FadeIn` on the source's fade; a source without one plays at once.
  static void Play(AudioSource& source);
  /// `FadeOut` on the source's fade; a source without one stops at once.
  static void Stop(AudioSource& source);

  /// Plays from silence, or from where a fade out has brought it, up to its level.
  void FadeIn();
  /// Lowers it to silence, then stops it.
  void FadeOut();

  void OnCheck() const override;
  void OnCreated() override;
  void OnEnabled() override;

  float fadeInSeconds = 1;
  float fadeOutSeconds = 1;
  /// It outlives its scene: when another one loads while it plays, its object leaves its parent, fades out over
  /// `fadeOutSeconds` in the new scene, and goes. Silent, it goes with its scene.
  bool outlivesScene = false;

 private:
  void FadeTo(float volume, float seconds, bool isLeaving);
  Routine Ramp(float volume, float seconds, bool isLeaving);
  void LeaveScene(const std::string& scene);

  Ref<AudioSource> source_;
  float level_ = 1;
  bool hasWoken_ = false;
  RoutineId ramp_{};
};

}  // namespace fm
