/*
 * Sends each line to the single lipSync source, with Say and SayOneOf both ending in PlayDialogue.
 */
#include "teaser/teacher/teaser_dialogue_player.h"

#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(TeaserDialoguePlayer);

void TeaserDialoguePlayer::Describe(Type<TeaserDialoguePlayer>& type) {
  type.Field("lipSync", &TeaserDialoguePlayer::lipSync).Required();
}

void TeaserDialoguePlayer::SayOneOf(const std::vector<Sound>& lines) {
  if (!lines.empty()) Say(Random().Pick(lines));
}

void TeaserDialoguePlayer::PlayDialogue(const Sound& dialogue, bool isLoop) {
  // Set for each line, so a looped one does not leave the next looping.
  lipSync->loop = isLoop;
  lipSync->clip = dialogue;
  lipSync->Play();
}

}  // namespace fm
