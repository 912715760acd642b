/*
 * Registers the fields of a sound entry: the clip and its occasion are required, and loopTime must
 * not be negative.
 */
#include "interaction/items/audio_clip_type.h"

#include "platform/platform.h"

namespace fm {

void AudioClipType::Describe(Type<AudioClipType>& type) {
  type.Field("_audioClip", &AudioClipType::_audioClip).Required();
  type.Field("_clipType", &AudioClipType::_clipType).Required();
  type.Field("_audioPlayType", &AudioClipType::_audioPlayType);
  type.Field("loopTime", &AudioClipType::loopTime).AtLeast(0);
}

}  // namespace fm
