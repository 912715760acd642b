/*
 * Voices the teacher's animation clips, whose events reach the methods through the names
 * registered as actions. A line takes one of two paths: straight to the model's own audio source,
 * or through the teacher's controller when one is found above the model. Many lines also lower the
 * ambience first, and the scream goes to the sound manager instead. In episode 3 the pin reaction
 * and `MordraScreem` take the plain path.
 */
#include "level_objects/sound/situation_sounds.h"

#include "characters/teacher/enemy_states.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(SituationSounds);
REGISTER_COMPONENT(Footsteps);

void SituationSounds::Describe(Type<SituationSounds>& type) {
  type.Field("mAudioSource", &SituationSounds::mAudioSource).Required();
  type.Field("pinReaction", &SituationSounds::pinReaction);
  type.Field("shoutBeforeLeave", &SituationSounds::shoutBeforeLeave);
  type.Field("shoutInFear", &SituationSounds::shoutInFear);
  type.Field("shoutInFear2", &SituationSounds::shoutInFear2);
  type.Field("snoring", &SituationSounds::snoring);
  type.Field("mordraScreem", &SituationSounds::mordraScreem);
  type.Field("animalTrap", &SituationSounds::animalTrap);
  type.Field("animalTrapAfter", &SituationSounds::animalTrapAfter);
  type.Field("mouseTrap", &SituationSounds::mouseTrap);
  type.Field("mouseTrapAfter", &SituationSounds::mouseTrapAfter);
  type.Field("angerDialogue", &SituationSounds::angerDialogue);
  type.Field("screamSound", &SituationSounds::screamSound);
  // The clips look for the string, so a method may be renamed freely but its string may not.
  type.Action("playPinReaction", &SituationSounds::playPinReaction);
  type.Action("ShoutBeforeleave", &SituationSounds::ShoutBeforeleave);
  type.Action("ShoutInFear", &SituationSounds::ShoutInFear);
  type.Action("ShoutInFear2", &SituationSounds::ShoutInFear2);
  type.Action("Snoring", &SituationSounds::Snoring);
  type.Action("MordraScreem", &SituationSounds::MordraScreem);
  type.Action("AnimalTrap", &SituationSounds::AnimalTrap);
  type.Action("AnimalTrapAfter", &SituationSounds::AnimalTrapAfter);
  type.Action("MouseTrap", &SituationSounds::MouseTrap);
  type.Action("MouseTrapAfter", &SituationSounds::MouseTrapAfter);
  type.Action("AngerSound", &SituationSounds::AngerSound);
  type.Action("ScreamSound", &SituationSounds::ScreamSound);
}

void SituationSounds::playPinReaction() { Constant::CurrEP == 3 ? PlayPlain(pinReaction) : Say(pinReaction); }
void SituationSounds::MordraScreem() { Constant::CurrEP == 3 ? PlayPlain(mordraScreem) : SayOverQuiet(mordraScreem); }

void SituationSounds::ScreamSound() {
  if (auto* animator = Object().Get<Animator>()) {
    // The layer stays at 0 after the scream; `AnimationEvents::IncreaseLayerWeight` is the action
    // that raises it to 1.
    animator->SetLayerWeight(static_cast<int>(AnimationLayerNames::OneArmLayer), 0);
  }
  // Without a sound manager the scream is skipped, but the ambience is still lowered.
  if (SoundManager::instance) SoundManager::instance->PlaySingle(screamSound, 1);
  LowerAmbience();
}

void SituationSounds::PlayPlain(const Sound& line) {
  // The source holds one clip, so a new plain line takes the place of the last one.
  mAudioSource->clip = line;
  mAudioSource->Play();
}

void SituationSounds::Say(const Sound& line) {
  // The search goes up the hierarchy, because this component sits on the model below her
  // controller.
  auto* teacher = Object().GetInParent<NeighbourController>();
  teacher ? teacher->Say(line) : PlayPlain(line);
}

void SituationSounds::SayOverQuiet(const Sound& line) {
  LowerAmbience();
  Say(line);
}

void SituationSounds::LowerAmbience() {
  // The routine belongs to the hud but runs on this component. Without a game manager or a hud the
  // line is still said, over the ambience as it is.
  if (GameManager::Instance && GameManager::Instance->mhud) Start(GameManager::Instance->mhud->LowerTheBgSound());
}

void Footsteps::Describe(Type<Footsteps>& type) {
  type.Field("footstep1", &Footsteps::footstep1).Required();
  type.Field("footstep2", &Footsteps::footstep2).Required();
  type.Action("playFootStepSound", &Footsteps::playFootStepSound);
  type.Action("FootStep02", &Footsteps::FootStep02);
}

// Each step has a source of its own, so one can start while the other still sounds.
void Footsteps::playFootStepSound() { footstep1->Play(); }
void Footsteps::FootStep02() { footstep2->Play(); }

}  // namespace fm
