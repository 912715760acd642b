#pragma once

#include "platform/scene/component.h"

namespace fm {

NAMED_ENUM(SoundType, THROW_NOISE, APPLY_SOUND, PERISH_SOUND, ON_APPLY_SOUND, ON_INTERACT, WALK, RUN, JUMP_VOICE,
           FALL_VOICE, HURT);
NAMED_ENUM(AudioPlayType, PLAY_ONE_SHOT, LOOP_SOUND);

/// A sound of an item or of the player, and the occasion on which it plays.
struct AudioClipType {
  static void Describe(Type<AudioClipType>& type);

  Sound _audioClip;
  SoundType _clipType = SoundType::THROW_NOISE;
  AudioPlayType _audioPlayType = AudioPlayType::PLAY_ONE_SHOT;
  float loopTime = 0;  // seconds for which a looping clip plays
};

}  // namespace fm
