/*
 * Answers the events that her animation clips name, switching effects, chairs, materials, sounds
 * and the camera. Describe ties each event name to a method: an event that shows, hides or plays a
 * single field uses the Show, Hide or Play template, and one with several steps has a method of
 * its own. Little is kept between events: which objects are active, the chair's tween flag, and
 * zoomedIn_. When a show is cut short, ResetAnimatorState and ClearAway undo much of what its
 * later events would have undone.
 */
#include "teaser/teacher/teaser_animation_events.h"

#include "level_objects/tweens/moving.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "teaser/teacher/teaser_animation_controller.h"
#include "teaser/teacher/teaser_dialogue_player.h"

namespace fm {
namespace {

// RevertCameraEffectOnKnock returns to this value and not to one stored before the knock, so it
// has to agree with the camera's view in the scene.
constexpr float kFieldOfView = 60;       // degrees
constexpr float kKnockFieldOfView = 54;  // degrees

}  // namespace

REGISTER_COMPONENT(TeaserAnimationEvents);

void TeaserAnimationEvents::Describe(Type<TeaserAnimationEvents>& type) {
  using T = TeaserAnimationEvents;
  type.Field("teacherAnimator", &T::teacherAnimator).Required();
  type.Field("audioSource", &T::audioSource).Required();
  // The clips are not marked required, while the animator and the source are, since methods here
  // call through those two without a null test.
  type.Field("BombAudioClip", &T::BombAudioClip);
  type.Field("CurrentAudioClip", &T::CurrentAudioClip);
  type.Field("VomittingAudioClip", &T::VomittingAudioClip);
  type.Field("EatingAudioClip", &T::EatingAudioClip);
  type.Field("fallingSoundEffect", &T::fallingSoundEffect);
  type.Field("StarsSound", &T::StarsSound);
  type.Field("BoxOpenSound", &T::BoxOpenSound);
  type.Field("PunchSound", &T::PunchSound);
  type.Field("LaughSound", &T::LaughSound);
  type.Field("StompSound", &T::StompSound);
  type.Field("hangYouByTail", &T::hangYouByTail);
  type.Field("DisgustingSound", &T::DisgustingSound);
  // The quoted names are what the clips call, and some differ from the field behind them:
  // "EnableBurgerEffect" shows BombEffect. Rename one only together with the clips.
  type.Action("CurrentSound", &T::Play<&T::CurrentAudioClip>);
  type.Action("EatingSound", &T::Play<&T::EatingAudioClip>);
  type.Action("PlayFallingSoundEffect", &T::Play<&T::fallingSoundEffect>);
  type.Action("PlayBoxOpenSound", &T::Play<&T::BoxOpenSound>);
  type.Action("PlayPunchSound", &T::Play<&T::PunchSound>);
  type.Action("PlayLaughSound", &T::Play<&T::LaughSound>);
  type.Action("PlayStompSound", &T::Play<&T::StompSound>);
  type.Action("DisableCurrentSound", &T::DisableCurrentSound);
  type.Action("PlayStandUpSound", &T::PlayStandUpSound);
  type.Action("PlayDisgustingSound", &T::PlayDisgustingSound);
  type.Action("ResetAnimatorState", &T::ResetAnimatorState);
  DescribeShows(type);
  DescribeSplats(type);
  DescribeHands(type);
}

void TeaserAnimationEvents::DescribeShows(Type<TeaserAnimationEvents>& type) {
  using T = TeaserAnimationEvents;
  type.Field("Burger", &T::Burger).Required();
  type.Field("BombEffect", &T::BombEffect).Required();
  type.Field("Cockroaches", &T::Cockroaches).Required();
  type.Field("puke", &T::puke).Required();
  type.Field("Stars", &T::Stars).Required();
  type.Field("StarsAfterFalling", &T::StarsAfterFalling).Required();
  type.Field("defibrillatorEffectOnBody", &T::defibrillatorEffectOnBody).Required();
  type.Field("electricEffectOnBody", &T::electricEffectOnBody).Required();
  type.Field("RatOnShoulder", &T::RatOnShoulder).Required();
  type.Field("PunchEffect", &T::PunchEffect).Required();
  type.Field("HoneyBees", &T::HoneyBees).Required();
  type.Field("steamFromMouth", &T::steamFromMouth).Required();
  type.Field("chair", &T::chair).Required();
  type.Field("chairForRotation", &T::chairForRotation).Required();
  type.Field("face", &T::face).Required();
  type.Field("Body", &T::Body).Required();
  type.Field("FaceNormalMaterial", &T::FaceNormalMaterial).Required();
  type.Field("FaceBombMaterial", &T::FaceBombMaterial).Required();
  type.Field("BodyNormalMaterial", &T::BodyNormalMaterial).Required();
  type.Field("BodyBombMaterial", &T::BodyBombMaterial).Required();

  type.Action("EnableBurger", &T::Show<&T::Burger>);
  type.Action("EnableBurgerEffect", &T::Show<&T::BombEffect>);
  type.Action("EnableCockroaches", &T::Show<&T::Cockroaches>);
  type.Action("EnableElectricEffectOnBody", &T::Show<&T::electricEffectOnBody>);
  type.Action("EnablePunchEffect", &T::Show<&T::PunchEffect>);
  type.Action("EnableHoneyBees", &T::Show<&T::HoneyBees>);
  type.Action("EnableStarsForRevolvingChair", &T::Show<&T::Stars>);
  type.Action("EnableRatOnShoulder", &T::Show<&T::RatOnShoulder>);
  type.Action("EnableSteamFromMouth", &T::Show<&T::steamFromMouth>);
  type.Action("DisableEffect", &T::Hide<&T::BombEffect>);
  type.Action("DisableCockroaches", &T::Hide<&T::Cockroaches>);
  // There are two sets of stars: "EnableStars" shows Stars, "EnableFallingStars" swaps them for
  // StarsAfterFalling, and this event ends the second set. "DisableStarsForRevolvingChair" ends
  // the first.
  type.Action("DisableStars", &T::Hide<&T::StarsAfterFalling>);
  type.Action("DisableDefibrillator", &T::Hide<&T::defibrillatorEffectOnBody>);
  type.Action("DisableHoneyBees", &T::Hide<&T::HoneyBees>);
  type.Action("DisableStarsForRevolvingChair", &T::Hide<&T::Stars>);
  type.Action("DisableRatOnShoulder", &T::Hide<&T::RatOnShoulder>);
  type.Action("DisableSteamFromMouth", &T::Hide<&T::steamFromMouth>);
  type.Action("ClearAway", &T::ClearAway);
  type.Action("DisableBurger", &T::DisableBurger);
  type.Action("EnableNormalMaterials", &T::EnableNormalMaterials);
  type.Action("EnablePuke", &T::EnablePuke);
  type.Action("DisablePuke", &T::DisablePuke);
  type.Action("EnableStars", &T::EnableStars);
  type.Action("EnableFallingStars", &T::EnableFallingStars);
  type.Action("EnableDefibrillator", &T::EnableDefibrillator);
  type.Action("DisableElectricEffectOnBody", &T::DisableElectricEffectOnBody);
  type.Action("EnableChairForRevolving", &T::EnableChairForRevolving);
  type.Action("DisableRevolvingChair", &T::DisableRevolvingChair);
  type.Action("DisableAllChairs", &T::DisableAllChairs);
  type.Action("CameraEffectOnKnock", &T::CameraEffectOnKnock);
  type.Action("RevertCameraEffectOnKnock", &T::RevertCameraEffectOnKnock);
}

// The sound effects share one source, so a new clip takes the place of the last, and
// DisableCurrentSound stops whichever was set here last, not just CurrentAudioClip.
void TeaserAnimationEvents::PlayClip(const Sound& clip) {
  audioSource->clip = clip;
  audioSource->Play();
}

void TeaserAnimationEvents::DisableCurrentSound() { audioSource->Stop(); }

void TeaserAnimationEvents::PlayStandUpSound() { Scenes().Find<TeaserAnimationController>()->PlayStandUpDialogue(); }

void TeaserAnimationEvents::PlayDisgustingSound() { TeaserDialoguePlayer::Say(DisgustingSound); }

// State 0 is `None`, so a request is spent once its clip has begun. A knock that reached its own
// revert has cleared zoomedIn_, and then no second tween back starts here.
void TeaserAnimationEvents::ResetAnimatorState() {
  teacherAnimator->SetInteger("State", 0);
  if (zoomedIn_) RevertCameraEffectOnKnock();  // a blow has cut her knocking short
}

// Works from whatever point the show had reached, since a prop that was never spawned is passed
// over. PunchEffect is not in the list because DestroyGiftBoxInHand switches it off. Materials and
// splats stay as they are; EnableNormalMaterials and the splat events deal with those.
void TeaserAnimationEvents::ClearAway() {
  for (const Ref<SceneObject>& effect :
       {Burger, BombEffect, Cockroaches, puke, Stars, StarsAfterFalling, defibrillatorEffectOnBody,
        electricEffectOnBody, RatOnShoulder, HoneyBees, steamFromMouth}) {
    effect->SetActive(false);
  }
  DisableAllChairs();
  DisableMirror();
  DestroyGiftBoxInHand();
  DestroyHandObjectsAndHive();
}

// The burger goes off here: she turns to the bomb materials as it disappears, and keeps them until
// EnableNormalMaterials.
void TeaserAnimationEvents::DisableBurger() {
  face->SetMaterial(FaceBombMaterial);
  Body->SetMaterial(BodyBombMaterial);
  PlayClip(BombAudioClip);
  Burger->SetActive(false);
}

void TeaserAnimationEvents::EnableNormalMaterials() {
  CleanDress();
  face->SetMaterial(FaceNormalMaterial);
  Body->SetMaterial(BodyNormalMaterial);
}

void TeaserAnimationEvents::EnablePuke() {
  PlayClip(VomittingAudioClip);
  puke->SetActive(true);
}

void TeaserAnimationEvents::DisablePuke() {
  puke->SetActive(false);
  TeaserDialoguePlayer::Say(hangYouByTail);
}

void TeaserAnimationEvents::EnableStars() {
  PlayClip(StarsSound);
  Scenes().Find<TeaserAnimationController>()->PlayFallDialogue();
  Stars->SetActive(true);
}

void TeaserAnimationEvents::EnableFallingStars() {
  StarsAfterFalling->SetActive(true);
  Stars->SetActive(false);
}

void TeaserAnimationEvents::EnableDefibrillator() {
  // Takes the eggs and cakes off her body but leaves the remembered anchors, so a later
  // EnableEggOnBody still has its index.
  CleanDress();
  defibrillatorEffectOnBody->SetActive(true);
}

void TeaserAnimationEvents::DisableElectricEffectOnBody() {
  CleanDress();
  electricEffectOnBody->SetActive(false);
}

void TeaserAnimationEvents::EnableChairForRevolving() {
  chair->SetActive(false);
  chairForRotation->SetActive(true);
}

void TeaserAnimationEvents::DisableRevolvingChair() {
  chairForRotation->SetActive(false);
  // Set before the chair is activated, so a tween that starts on activation already finds it
  // false. DisableAllChairs sets it back to true for the next show.
  chair->Get<MoveTween>()->shouldResetStartPos = false;
  chair->SetActive(true);
}

void TeaserAnimationEvents::DisableAllChairs() {
  chairForRotation->SetActive(false);
  chair->SetActive(false);
  chair->Get<MoveTween>()->shouldResetStartPos = true;
}

// A narrower angle brings her closer: 60 to 54 degrees in 0.5, while the shake of the same camera
// lasts 1.5. The flag stays set until RevertCameraEffectOnKnock runs, from its own event or from
// ResetAnimatorState.
void TeaserAnimationEvents::CameraEffectOnKnock() {
  zoomedIn_ = true;
  ZoomTo(kKnockFieldOfView);
  Tweens().ShakeRotation(Camera::Main()->Object(), Vec3(2), {.time = 1.5f});
}

void TeaserAnimationEvents::RevertCameraEffectOnKnock() {
  zoomedIn_ = false;
  ZoomTo(kFieldOfView);
}

// Starts from the camera's present angle and not from a constant, so an early revert causes no
// jump: cut short at 57, the view goes from 57 back to 60.
void TeaserAnimationEvents::ZoomTo(float fieldOfView) {
  Tweens().Value(Object(), Camera::Main()->fieldOfView, fieldOfView,
                 {this, &TeaserAnimationEvents::tweenOnUpdateCallBack}, {.time = 0.5f, .ease = Ease::OutCubic});
}

void TeaserAnimationEvents::tweenOnUpdateCallBack(float newValue) { Camera::Main()->fieldOfView = newValue; }

}  // namespace fm
