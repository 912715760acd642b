/*
 * Holds the props that a tap switches on or sets playing. The tap, the television and the radio
 * flip a flag on each interaction and bring their object or sound into line with it. The piano
 * keeps no such flag: each touch starts a new phrase and a timer that cuts it off.
 */
#include "interaction/props/appliances.h"

#include "core/state/logger.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(CommodeInteraction);
REGISTER_COMPONENT(FixedItemsInteractable);
REGISTER_COMPONENT(InteractWithTV);
REGISTER_COMPONENT(PianoPlay);
REGISTER_COMPONENT(RadioOperator);

void FixedItemsInteractable::Describe(Type<FixedItemsInteractable>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("EnabledObject", &FixedItemsInteractable::EnabledObject);
}

void FixedItemsInteractable::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  Logger::Log("Start Clock");
  isTapEnabled = !isTapEnabled;
  if (EnabledObject) EnabledObject->SetActive(isTapEnabled);
}

void InteractWithTV::Describe(Type<InteractWithTV>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("EnabledObject", &InteractWithTV::EnabledObject);
}

void InteractWithTV::OnInteraction() {
  // Goes past EnvironmentInteractable, which would play Sound on every tap; here it is heard only
  // when the set is turned on.
  InteractableItem::OnInteraction();
  Logger::Log("Start TV");
  isTVEnabled = !isTVEnabled;
  if (EnabledObject) EnabledObject->SetActive(isTVEnabled);
  if (isTVEnabled && Sound) Sound->Play();
}

void PianoPlay::Describe(Type<PianoPlay>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("PianoSounds", &PianoPlay::PianoSounds).Required().AtLeastItems(1);
  type.Field("audioType", &PianoPlay::audioType);
  type.Field("TimeToDisableSoundRange", &PianoPlay::TimeToDisableSoundRange).AtLeast(0);
  type.Field("LoopDisableSoundRange", &PianoPlay::LoopDisableSoundRange).AtLeast(0);
}

void PianoPlay::OnInteraction() {
  if (objectCollider) objectCollider->SetEnabled(isIterative);
  if (!_audioSource) return;
  _audioSource->clip = Random().Pick(PianoSounds);
  _audioSource->loop = audioType == AudioPlayType::LOOP_SOUND;
  // The cut-off of an earlier phrase leaves the source disabled, so it is enabled again before
  // Play.
  _audioSource->SetEnabled(true);
  _audioSource->Play();
  // The last phrase's cut-off is not this one's.
  CancelCall(&PianoPlay::DisableSoundRangeCollider);
  // With a cut-off of 3 seconds and touches at 0 and 2, the first call is cancelled and the source
  // goes off at 5, not at 3.
  Schedule(&PianoPlay::DisableSoundRangeCollider, _audioSource->loop ? LoopDisableSoundRange : TimeToDisableSoundRange);
}

// Needs no null check, since it is scheduled only after OnInteraction has found the source.
void PianoPlay::DisableSoundRangeCollider() { _audioSource->SetEnabled(false); }

void RadioOperator::Describe(Type<RadioOperator>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("EnabledObjectSounds", &RadioOperator::EnabledObjectSounds).Required().AtLeastItems(1);
  type.Field("isSoundLoop", &RadioOperator::isSoundLoop);
  type.Field("isRadioOn", &RadioOperator::isRadioOn);
}

void RadioOperator::OnInteraction() {
  InteractableItem::OnInteraction();
  Logger::Log("Start Radio");
  // The old timer must go first. If a 60-second tune is stopped at 50 and another started at 55,
  // that timer would clear isRadioOn at 60, and the next tap would start a tune instead of
  // stopping this one.
  StopRoutine(tune_);
  isRadioOn = !isRadioOn;
  if (!Sound) return;
  if (!isRadioOn) return Sound->Stop();
  Sound->clip = Random().Pick(EnabledObjectSounds);
  Sound->loop = isSoundLoop;
  Sound->Play();
  tune_ = Start(TurnOffAfter(Audio().LengthOf(Sound->clip)));
}

Routine RadioOperator::TurnOffAfter(float seconds) {
  co_await Seconds(seconds);
  isRadioOn = false;
}

}  // namespace fm
