#pragma once

#include "interaction/items/audio_clip_type.h"
#include "platform/scene/component.h"

namespace fm {

/// The player's own sounds.
class PlayerSoundsHaandler : public Component {
 public:
  static void Describe(Type<PlayerSoundsHaandler>& type);

  /// Plays every clip of that type.
  void PlaySound(SoundType type);
  void Toggle_Sprint_Audio(bool isOn);
  SoundType CurrentlyPlayingSound() const { return currentSound_; }

  /// Pants while a chase speeds him up.
  Ref<SceneObject> sprintAudioObject;
  std::vector<AudioClipType> playerAudioClips;

 private:
  SoundType currentSound_{};
};

}  // namespace fm
