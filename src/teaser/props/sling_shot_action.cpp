/*
 * Shoots one berry from a sling at the tapped spot. ThrowItemFromSling picks and shows a berry
 * when enabled; ApplyObject on SlingShotAction then works out the target and triggers the Shoot
 * animation. The throw itself happens in ThrowItemToTeacher, which is exposed as a named action
 * and reads the target back from the sling. FollowBerry times her reaction and the berry's end
 * separately from that.
 */
#include "teaser/props/sling_shot_action.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/teacher/teaser_animation_events.h"

namespace fm {

REGISTER_COMPONENT(SlingShotAction);
REGISTER_COMPONENT(ThrowItemFromSling);

void SlingShotAction::Describe(Type<SlingShotAction>& type) {
  type.Base<PropGenericReaction>();
  type.Field("throwItemFromSlingObj", &SlingShotAction::throwItemFromSlingObj).Required();
  type.Field("slingAnimator", &SlingShotAction::slingAnimator).Required();
  type.Field("DisableTimeForFace", &SlingShotAction::DisableTimeForFace).AtLeast(0);
  type.Field("DisableTimeForBody", &SlingShotAction::DisableTimeForBody).AtLeast(0);
}

void SlingShotAction::ApplyObject(const RayHit& hit) {
  TeaserModeUIController::timeForCheckNoInput = -20;
  UseUnit(Stock::SlingShot);
  PlayHitSound();
  TeaserModeUIController::isItemApplying = true;

  const BodyPart part = BodyPartOf(hit.Object().Tag());
  const bool onFace = part == BodyPart::Face;
  // The loaded berry's index goes into the anchor lookup, so that the target suits that berry.
  const int berry = throwItemFromSlingObj->itemIndex;
  TeaserAnimationEvents& events = *Scenes().Find<TeaserAnimationEvents>();
  SayLineFor(part);
  // Must be set before the Shoot trigger below, because the throw reads it.
  pointToThrow =
      onFace ? events.GetBerryOnFacePosition(hit.point, berry) : events.GetBerryOnBodyPosition(hit.point, berry);
  // The sling is hidden after this delay and destroyed destroyTimeForFaceHit later, for body hits
  // too: with the defaults, 3 + 2 = 5 seconds after the tap.
  Schedule(&SlingShotAction::DisableObject, onFace ? DisableTimeForFace : DisableTimeForBody);
  slingAnimator->SetTrigger("Shoot");
  Start(FollowBerry(hit.Object().Tag()));
  IsObjectHit = true;
}

// Takes the tag by value, because the routine goes on after the caller has returned and a
// reference could dangle.
Routine SlingShotAction::FollowBerry(std::string bodyPart) {
  co_await Seconds(0.2f);
  // A shot at a leg still gets a line and a berry, but no reaction.
  if (!IsLeg(BodyPartOf(bodyPart))) React(bodyPart, PropIndex::SlingShot);
  co_await Seconds(0.5f);
  // This is 0.7 seconds after the tap. The berry may already be gone, hence the check.
  if (const Ref<SceneObject> berry = throwItemFromSlingObj->Berry()) berry->Destroy();
}

void SlingShotAction::DisableObject() {
  HideMesh();
  DestroyAfter(destroyTimeForFaceHit);
}

void ThrowItemFromSling::Describe(Type<ThrowItemFromSling>& type) {
  // At least one item is needed, or the random index below would have nothing to point at.
  type.Field("items", &ThrowItemFromSling::items).AtLeastItems(1);
  type.Field("slingShotAction", &ThrowItemFromSling::slingShotAction).Required();
  type.Action("ThrowItemToTeacher", &ThrowItemFromSling::ThrowItemToTeacher);
}

void ThrowItemFromSling::OnEnabled() {
  // The upper bound is exclusive: with three items, the index is 0, 1 or 2.
  itemIndex = Random().Int(0, static_cast<int>(items.size()));
  Berry()->SetActive(true);
}

// Once it flies, the berry is no longer the sling's child.
void ThrowItemFromSling::OnDestroyed() {
  if (const Ref<SceneObject> berry = Berry()) berry->Destroy();
}

void ThrowItemFromSling::ThrowItemToTeacher() {
  const Ref<SceneObject> berry = Berry();
  if (!berry) return;
  // Detached first, so that the sling's own movement and hiding no longer affect it.
  berry->SetParent(nullptr);
  RigidBody& body = *berry->Get<RigidBody>();
  // A kinematic body ignores forces, so this has to precede AddForce.
  body.isKinematic = false;
  body.useGravity = true;
  // The push grows with distance: at a forceToHit of 200, a target half a metre away gives 100
  // newtons.
  body.AddForce((slingShotAction->pointToThrow - berry->Position()) * slingShotAction->forceToHit);
}

}  // namespace fm
