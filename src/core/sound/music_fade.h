#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// Brings the music of its object's source in and out gradually, so that it never jumps over what else plays. The
/// source's volume in content is the level that it fades in to. A source that plays as its object wakes comes in over
/// `fadeInSeconds` too, such as a scene's music over the fading sound of the scene before; 0 starts it at once, as a
/// jingle's first beat should. Fades follow real time, as sound does.
class MusicFade : public Component {
 public:
  static void Describe(Type<MusicFade>& type);

  /// `FadeIn` on the source's fade; a source without one plays at once.
  static void Play(AudioSource& source);
  /// `FadeOut` on the source's fade; a source without one stops at once.
  static void Stop(AudioSource& source);
  /// The same over `seconds` in place of the fade's own, such as a quick change of ambience at a door.
  static void Play(AudioSource& source, float seconds);
  static void Stop(AudioSource& source, float seconds);

  /// Plays from silence, or from where a fade out has brought it, up to its level.
  void FadeIn() { FadeInOver(fadeInSeconds); }
  /// Lowers it to silence, then stops it.
  void FadeOut() { FadeOutOver(fadeOutSeconds); }

  void OnCheck() const override;
  void OnCreated() override;
  void OnEnabled() override;

  float fadeInSeconds = 1;
  float fadeOutSeconds = 1;
  /// It outlives its scene: when another one loads while it plays, its object leaves its parent, fades out over
  /// `fadeOutSeconds` in the new scene, and goes. Silent, it goes with its scene.
  bool outlivesScene = false;

 private:
  void FadeInOver(float seconds);
  void FadeOutOver(float seconds);
  void FadeTo(float volume, float seconds, bool isLeaving);
  Routine Ramp(float volume, float seconds, bool isLeaving);
  void LeaveScene(const std::string& scene);

  Ref<AudioSource> source_;
  float level_ = 1;
  RoutineId ramp_{};
};

}  // namespace fm
