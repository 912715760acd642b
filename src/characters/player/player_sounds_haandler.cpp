/*
 * Looks up a sound type in a content table and hands its clips to the audio source on the same
 * object, which must exist.
 */
#include "characters/player/player_sounds_haandler.h"

#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlayerSoundsHaandler);

void PlayerSoundsHaandler::Describe(Type<PlayerSoundsHaandler>& type) {
  type.Field("sprintAudioObject", &PlayerSoundsHaandler::sprintAudioObject);
  type.Field("playerAudioClips", &PlayerSoundsHaandler::playerAudioClips);
}

void PlayerSoundsHaandler::PlaySound(SoundType type) {
  AudioSource& source = *Object().Get<AudioSource>();
  // Drops the last loop's clip, even when the new type has no entry.
  source.clip = {};
  currentSound_ = type;
  // There is no early exit: one-shots of the same type sound together, but the source holds one
  // clip, so the last looping entry wins.
  for (const AudioClipType& entry : playerAudioClips) {
    if (entry._clipType != type) continue;
    source.loop = entry._audioPlayType == AudioPlayType::LOOP_SOUND;
    if (source.loop) {
      source.clip = entry._audioClip;
    } else {
      source.PlayOnce(entry._audioClip);
    }
  }
}

void PlayerSoundsHaandler::Toggle_Sprint_Audio(bool isOn) {
  if (sprintAudioObject) sprintAudioObject->SetActive(isOn);
}

}  // namespace fm
