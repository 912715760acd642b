/*
 * Turns pointer input into blows, prop uses and slaps. In a fixed step a new press goes to Press,
 * which passes a hit on her either to the selected prop or, when none is selected, to the
 * animation controller. A held pointer is then read by slap_, and a finished slap goes to
 * LandSlap. Both ways restart the no-input timer, and isItemApplying holds back new presses while
 * it is set.
 */
#include "teaser/touch/drag_and_touch.h"

#include "platform/input/input.h"
#include "platform/platform.h"
#include "teaser/props/prop_generic_reaction.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/teacher/teaser_animation_controller.h"
#include "teaser/teacher/teaser_mode_health.h"

namespace fm {

REGISTER_COMPONENT(DragAndTouch);

void DragAndTouch::Describe(Type<DragAndTouch>& type) {
  type.Field("mUIController", &DragAndTouch::mUIController).Required();
  type.Field("teaserAnimationController", &DragAndTouch::teaserAnimationController).Required();
  type.Field("Slap", &DragAndTouch::Slap);
  type.Field("PunchOnFace", &DragAndTouch::PunchOnFace);
  type.Field("PunchOnBelly", &DragAndTouch::PunchOnBelly);
  type.Field("FootHitSound", &DragAndTouch::FootHitSound);
  type.Field("DialogueOnContinuousHits", &DragAndTouch::DialogueOnContinuousHits);
  type.Field("countOfHits", &DragAndTouch::countOfHits);
}

// True only in the step of the press, so a drag that later crosses the interface is not cut off.
bool DragAndTouch::IsPointerOverUI() { return Input().WasPointerPressed() && Input().IsPointerOverInterface(); }

void DragAndTouch::OnFixedStep() {
  if (IsPointerOverUI()) return;
  if (Input().WasPointerPressed() && !TeaserModeUIController::isItemApplying) Press();
  if (mUIController->Tutorial->IsActive()) return;  // it knows a slap itself

  if (!mUIController->IsAnyObjectEnabled) {
    if (const auto side = slap_.Hold()) LandSlap(*side);
  }
  // Comes after Hold, so a slap completed in the step of the release still counts.
  if (Input().WasPointerReleased()) slap_.Disarm();
}

void DragAndTouch::Press() {
  const std::optional<RayHit> hit = HitUnderPointer();
  // Told of each press that gets here, even a miss, so it stands before the return.
  slap_.Press(hit);
  if (!hit || BodyPartOf(hit->Object().Tag()) == BodyPart::None) return;
  TeaserModeUIController::timeForCheckNoInput = 0;
  if (mUIController->IsAnyObjectEnabled) {
    ApplySelectedProp(*hit);
  } else {
    teaserAnimationController->PlayRelatedAnimations(hit->Object().Tag(), PropIndex::Hand);
  }
}

void DragAndTouch::ApplySelectedProp(const RayHit& hit) const {
  PropGenericReaction& prop = *mUIController->enabledObject->Get<PropGenericReaction>();
  TeaserModeUIController::isItemApplying = true;
  prop.ApplyObject(hit);
  // After a tap on a leg, the prop sees to its own end.
  if (const BodyPart part = BodyPartOf(hit.Object().Tag()); !IsLeg(part)) {
    mUIController->Schedule(&TeaserModeUIController::RemovePlacedObject, prop.RemovalDelay(part));
  }
}

void DragAndTouch::LandSlap(TeaserModeAnimations side) const {
  TeaserModeUIController::timeForCheckNoInput = 0;
  // Without recovery, 13 slaps of 3 take 40 down to 1, and the 14th gives -2 and the fall.
  TeaserModeHealth::health -= TeaserModeHealth::bodyHitDamage;
  if (TeaserModeHealth::health > 0) {
    teaserAnimationController->ShowSlap(side);
  } else {
    teaserAnimationController->PlaySpecificAnimation(teaserAnimationController->PlayFallSituation());
  }
}

}  // namespace fm
