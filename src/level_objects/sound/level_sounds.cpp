/*
 * Plays sounds on triggers and on a timer. The teacher's line and the cry run as routines, so
 * their waits do not hold up the caller, while the grave's sound is asked for at once and its
 * object then goes off.
 */
#include "level_objects/sound/level_sounds.h"

#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlaySoundAtPoint);
REGISTER_COMPONENT(HelpMe);
REGISTER_COMPONENT(GraveSoundEffect);

void PlaySoundAtPoint::Describe(Type<PlaySoundAtPoint>& type) {
  type.Field("WaitToPlayDialogue", &PlaySoundAtPoint::WaitToPlayDialogue).AtLeast(0);
  type.Field("audioToPlay", &PlaySoundAtPoint::audioToPlay);
  type.Field("ColliderToDetect", &PlaySoundAtPoint::ColliderToDetect).Required();
  type.Field("IsRepititive", &PlaySoundAtPoint::IsRepititive);
}

void PlaySoundAtPoint::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::ENEMY)) return;
  if (audioToPlay) Start(SayLater());
  // Only the collider goes off, not the object, and it does so even when there is no sound to say.
  if (!IsRepititive) ColliderToDetect->SetEnabled(false);
}

Routine PlaySoundAtPoint::SayLater() {
  co_await Seconds(WaitToPlayDialogue);
  // The teacher is looked up after the wait, so she must exist then.
  GameManager::Instance->neighbourController->Say(audioToPlay);
}

void HelpMe::Describe(Type<HelpMe>& type) { type.Field("helpMe", &HelpMe::helpMe).Required(); }

void HelpMe::OnStarted() {
  isEnable = true;
  Start(Cry());
}

Routine HelpMe::Cry() {
  // The flag is read before each wait, so the first cry comes after 25 seconds and a flag cleared
  // during a wait still lets that cry sound.
  while (isEnable) {
    co_await Seconds(25);
    helpMe->Play();
  }
}

void GraveSoundEffect::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(false);
  SoundManager::Play(SoundEfect::GRAVE_SOUND);
  Object().SetActive(false);
}

}  // namespace fm
