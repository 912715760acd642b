#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Plays sounds from its object. They run on real time and stop when it is switched off.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  /// Plays `clip` from its beginning, in place of what `Play` started before.
  void Play();
  void PlayDelayed(float seconds);
  /// Plays a sound over whatever else it plays. An empty one does nothing.
  void PlayOnce(const Sound& sound, float volumeFactor = 1);
  /// Ends all of its sounds.
  void Stop();
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }
  bool IsPlaying() const;
  /// How loud its sounds are just now, about 0..1, whatever the volume. It drives a mouth.
  float Loudness() const;

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  Sound clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  /// Plays on while all sound is paused, as the buttons of a pause screen must.
  bool ignoresPause = false;
  /// Heard from its place: at full volume within `nearDistance`, fading to nothing at `farDistance`.
  bool spatial = false;
  float nearDistance = 2;
  float farDistance = 22;

 private:
  bool paused_ = false;
};

/// Where spatial sounds are heard from. The one that was enabled last counts.
class AudioListener : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace fm
