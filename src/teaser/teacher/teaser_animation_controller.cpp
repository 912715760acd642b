/*
 * Turns a touch on the teacher into an animator state, mostly with a spoken line and a sound. A
 * hit by hand goes through `TakeBlow`, which takes health and counts hits; a hit by a prop only
 * picks a state from a list. Both end in `PlaySpecificAnimation`. Health and foot counts are
 * static members of `TeaserModeHealth`, and the long reactions, the fall and the kick, hold off
 * further taps through the lock of the UI controller.
 */
#include "teaser/teacher/teaser_animation_controller.h"

#include "core/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/teacher/teaser_dialogue_player.h"
#include "teaser/teacher/teaser_mode_health.h"
#include "teaser/touch/drag_and_touch.h"

namespace fm {
namespace {

constexpr float kFallSeconds = 5;
constexpr float kKickSeconds = 3;
constexpr int kHitsForKick = 5;
constexpr int kHitsForComplaint = 5;
constexpr float kBlowVolume = 0.7f;

}  // namespace

REGISTER_COMPONENT(TeaserAnimationController);

void TeaserAnimationController::Describe(Type<TeaserAnimationController>& type) {
  using T = TeaserAnimationController;
  type.Field("dragAndTouch", &T::dragAndTouch).Required();
  type.Field("teacherAnimator", &T::teacherAnimator).Required();
  type.Field("faceAnimations", &T::faceAnimations).AtLeastItems(1);
  type.Field("bodyAnimations", &T::bodyAnimations).AtLeastItems(1);
  type.Field("leftLegAnimations", &T::leftLegAnimations).AtLeastItems(1);
  type.Field("rightLegAnimations", &T::rightLegAnimations).AtLeastItems(1);
  type.Field("propOnFaceAnimations", &T::propOnFaceAnimations);
  type.Field("propOnBodyAnimations", &T::propOnBodyAnimations);
  type.Field("faceHitDialogues", &T::faceHitDialogues);
  type.Field("bodyHitDialogues", &T::bodyHitDialogues);
  type.Field("FootSmallHitDialogues", &T::FootSmallHitDialogues);
  type.Field("FootHighHitDialogues", &T::FootHighHitDialogues);
  type.Field("slapDialogues", &T::slapDialogues);
  type.Field("fallDialogues", &T::fallDialogues);
  type.Field("standUpDialogues", &T::standUpDialogues);
  type.Field("reaction", &T::reaction);
}

// Both lists are indexed by the value of `PropIndex`, so a prop added before `Count` needs a state
// in each of them.
void TeaserAnimationController::OnCheck() const {
  constexpr auto kProps = static_cast<size_t>(PropIndex::Count);
  Require(propOnFaceAnimations.size() == kProps && propOnBodyAnimations.size() == kProps,
          fmt::format("each list of reactions to props needs {} states", kProps));
}

void TeaserAnimationController::PlayRelatedAnimations(std::string_view bodyPart, PropIndex propIndex) {
  const BodyPart part = BodyPartOf(bodyPart);
  // Has to be ruled out first, since the code below takes whatever is not a face for a body.
  if (part == BodyPart::None) return PlaySpecificAnimation(TeaserModeAnimations::IDLE);
  if (propIndex == PropIndex::Hand) return TakeBlow(part);
  // There is no list for the legs: a prop that hits one gets the reaction of the body.
  const auto& states = part == BodyPart::Face ? propOnFaceAnimations : propOnBodyAnimations;
  PlaySpecificAnimation(states.at(static_cast<size_t>(propIndex)));
}

// The animator is given the bare number of the state, so renumbering `TeaserModeAnimations`
// changes what is played.
void TeaserAnimationController::PlaySpecificAnimation(TeaserModeAnimations state) {
  reaction = state;
  teacherAnimator->SetInteger("State", static_cast<int>(state));
}

// Gathers what a blow on one part needs: damage, states, lines and sound. Whatever is not face,
// body or left leg is treated as the right leg, so `BodyPart::None` must be filtered out
// beforehand, as `PlayRelatedAnimations` does.
TeaserAnimationController::Blow TeaserAnimationController::BlowOn(BodyPart part) const {
  using Health = TeaserModeHealth;
  if (part == BodyPart::Face)
    return {Health::faceHitDamage, faceAnimations, faceHitDialogues, dragAndTouch->PunchOnFace};
  if (part == BodyPart::Body)
    return {Health::bodyHitDamage, bodyAnimations, bodyHitDialogues, dragAndTouch->PunchOnBelly};
  return {Health::footHitDamage, part == BodyPart::LeftLeg ? leftLegAnimations : rightLegAnimations,
          FootSmallHitDialogues, dragAndTouch->FootHitSound};
}

// Books the blow first and then chooses one of three outcomes: a fall, a kick or an ordinary
// reaction.
void TeaserAnimationController::TakeBlow(BodyPart part) {
  const Blow blow = BlowOn(part);
  const bool left = part == BodyPart::LeftLeg;
  // For the face and the body this refers to the right foot's count, but it is used only where
  // `IsLeg` holds.
  int& footHits = left ? TeaserModeHealth::leftFootHitCount : TeaserModeHealth::rightFootHitCount;
  TeaserModeHealth::health -= blow.damage;
  ++dragAndTouch->countOfHits;
  if (IsLeg(part)) ++footHits;

  // Tested before the kick, so a blow that uses up her health always fells her. With 10 left, a
  // damage of 15 gives -5, and `PlayFallSituation` then restores the full amount.
  if (TeaserModeHealth::health <= 0) {
    TeaserDialoguePlayer::SayOneOf(blow.lines);
    PlaySpecificAnimation(PlayFallSituation());
  } else if (IsLeg(part) && footHits == kHitsForKick) {
    // Four blows on the same leg get ordinary reactions and the fifth gets this one. The count
    // then returns to 0, so the next needs five more.
    TeaserDialoguePlayer::SayOneOf(FootHighHitDialogues);
    TeaserModeUIController::Instance->LockFor(kKickSeconds);
    footHits = 0;
    PlaySpecificAnimation(left ? TeaserModeAnimations::LeftFootHighHit : TeaserModeAnimations::RightFootHighHit);
  } else {
    ShowBlow(part, Random().Pick(blow.states));
    // Reached only after an ordinary reaction: a fifth blow that ends in a fall or a kick brings
    // no complaint.
    ContinuousHitDialogue();
  }
}

// Shows a blow without booking it: health and counts stay as they are, and the caller chooses the
// state.
void TeaserAnimationController::ShowBlow(BodyPart part, TeaserModeAnimations state) {
  const Blow blow = BlowOn(part);
  TeaserDialoguePlayer::SayOneOf(blow.lines);
  SoundManager::instance->PlaySingle(blow.sound, kBlowVolume);
  PlaySpecificAnimation(state);
}

// Like `ShowBlow` it costs no health, but it has its own lines and plays at full volume.
void TeaserAnimationController::ShowSlap(TeaserModeAnimations side) {
  SoundManager::instance->PlaySingle(dragAndTouch->Slap, 1);
  PlaySpecificAnimation(side);
  TeaserDialoguePlayer::SayOneOf(slapDialogues);
}

// Plays nothing itself: it refills her health, sets the lock for the length of the fall and
// returns the state for the caller to play.
TeaserModeAnimations TeaserAnimationController::PlayFallSituation() const {
  TeaserModeHealth::health = TeaserModeHealth::teacherInitialHealth;
  TeaserModeUIController::Instance->LockFor(kFallSeconds);
  return TeaserModeAnimations::Fall;
}

// Speaks on the 5th, 10th and 15th hit and so on. A count of 0 would pass the test too, so the hit
// must be counted before the call, as `TakeBlow` does.
void TeaserAnimationController::ContinuousHitDialogue() const {
  if (dragAndTouch->countOfHits % kHitsForComplaint == 0)
    TeaserDialoguePlayer::Say(dragAndTouch->DialogueOnContinuousHits);
}

// Only speaks; the animator state and the lock are left to `PlayFallSituation` and its caller.
void TeaserAnimationController::PlayFallDialogue() const { TeaserDialoguePlayer::SayOneOf(fallDialogues); }

void TeaserAnimationController::PlayStandUpDialogue() const { TeaserDialoguePlayer::SayOneOf(standUpDialogues); }

}  // namespace fm
