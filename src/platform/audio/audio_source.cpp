/*
 * Exposes the source's settings to content and turns its calls into voices kept by the audio
 * system. A source stores only its settings and whether it is paused, so whether it plays and how
 * loud it is are asked of the system each time.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/content/type.h"

namespace fm {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume).Within(0, 1);
  type.Field("pitch", &AudioSource::pitch).Within(0.1f, 4);
  type.Field("loop", &AudioSource::loop);
  type.Field("mute", &AudioSource::mute);
  type.Field("playOnEnable", &AudioSource::playOnEnable);
  type.Field("ignoresPause", &AudioSource::ignoresPause);
  type.Field("spatial", &AudioSource::spatial);
  type.Field("nearDistance", &AudioSource::nearDistance).AtLeast(0);
  type.Field("farDistance", &AudioSource::farDistance).AtLeast(0);
  type.Action("Play", &AudioSource::Play);
  type.Action("Stop", &AudioSource::Stop);
  type.Order(-1700);  // ready for a script that plays it as it wakes
}

void AudioSource::Play() { PlayDelayed(0); }

// Replaces only the main voice, so sounds from PlayOnce ring on. It also lifts a pause.
void AudioSource::PlayDelayed(float seconds) {
  paused_ = false;
  Audio().End(*this, true);
  Audio().Begin(*this, clip, 1, true, seconds);
}

// Leaves a pause in place: on a paused source the sound waits at its start.
void AudioSource::PlayOnce(const Sound& sound, float volumeFactor) {
  Audio().Begin(*this, sound, volumeFactor, false, 0);
}

void AudioSource::Stop() {
  paused_ = false;
  Audio().End(*this, false);
}

bool AudioSource::IsPlaying() const { return Audio().IsPlaying(*this); }
float AudioSource::Loudness() const { return Audio().LoudnessOf(*this); }

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

// Output listens at the back of this list, so disabling the newest listener hands over to the one
// enabled before it.
void AudioListener::OnEnabled() { Audio().listeners_.push_back(this); }
void AudioListener::OnDisabled() { std::erase(Audio().listeners_, this); }

}  // namespace fm
