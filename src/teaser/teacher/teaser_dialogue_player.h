#pragma once

#include "core/utility/singelton_base.h"

namespace fm {

class AudioSource;

/// Her one voice in the teaser: a new line replaces the one that is playing.
class TeaserDialoguePlayer : public SingeltonBase<TeaserDialoguePlayer> {
 public:
  static void Describe(Type<TeaserDialoguePlayer>& type);
  static void Say(const Sound& line) { Instance()->PlayDialogue(line, false); }
  /// Nothing, for an empty list.
  static void SayOneOf(const std::vector<Sound>& lines);

  void PlayDialogue(const Sound& dialogue, bool isLoop);

  /// The source that moves her mouth.
  Ref<AudioSource> lipSync;
};

}  // namespace fm
