// What TeaserAnimationEvents puts into her hands. An event whose prop is not there does nothing.
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "teaser/teacher/teaser_animation_events.h"

namespace fm {
namespace {

constexpr float kPunchReach = 2.8f;  // the punch's scale along its length

// Gives null when the template is not set; LetGo, Discard and the gift box events take that as
// nothing to do. The prop becomes a child of the hand and so follows it.
SceneObject* PutInto(SceneObject& hand, const Template& prop) {
  return prop ? &Scenes().Spawn(prop, {.parent = &hand}) : nullptr;
}

void LetGo(SceneObject* prop, Vec3 push = Vec3(0)) {
  if (!prop) return;
  // Off the hand first, or the prop would go on following it while it falls.
  prop->SetParent(nullptr);
  // A prop must carry a RigidBody, since it is used without a test. The body stops being kinematic
  // before the push, because a kinematic body does not answer to forces.
  RigidBody& body = *prop->Get<RigidBody>();
  body.isKinematic = false;
  body.useGravity = true;
  body.AddForce(push);
}

void Discard(SceneObject* prop) {
  if (prop) prop->Destroy();
}

}  // namespace

void TeaserAnimationEvents::DescribeHands(Type<TeaserAnimationEvents>& type) {
  using T = TeaserAnimationEvents;
  type.Field("MirrorObject", &T::MirrorObject);
  type.Field("GiftBoxObject", &T::GiftBoxObject);
  type.Field("HoneyBeeObject", &T::HoneyBeeObject);
  type.Field("RightHandObject", &T::RightHandObject);
  type.Field("LeftHandObject", &T::LeftHandObject);
  type.Field("BeeHiveParent", &T::BeeHiveParent).Required();
  type.Field("GiftBoxParent", &T::GiftBoxParent).Required();
  type.Field("LeftHand", &T::LeftHand).Required();
  type.Field("BoxCoverTransformInLeftHand", &T::BoxCoverTransformInLeftHand).Required();
  type.Action("EnableMirrorInHand", &T::EnableMirrorInHand);
  type.Action("EnableGrvityOfMirror", &T::EnableGrvityOfMirror);
  type.Action("DisableMirror", &T::DisableMirror);
  type.Action("EnableGiftBoxInHand", &T::EnableGiftBoxInHand);
  type.Action("OpenCoverOfGiftBox", &T::OpenCoverOfGiftBox);
  type.Action("PunchOfGiftBox", &T::PunchOfGiftBox);
  type.Action("EnableGrvityOfGiftBox", &T::EnableGrvityOfGiftBox);
  type.Action("DestroyGiftBoxInHand", &T::DestroyGiftBoxInHand);
  type.Action("InstantiateObjectInRightHand", &T::InstantiateObjectInRightHand);
  type.Action("InstantiateObjectInLeftHand", &T::InstantiateObjectInLeftHand);
  type.Action("AddForceOnRightHandProps", &T::AddForceOnRightHandProps);
  type.Action("AddForceOnLeftHandProps", &T::AddForceOnLeftHandProps);
  type.Action("EnableHoneyBeeHiveInHand", &T::EnableHoneyBeeHiveInHand);
  type.Action("ThrowHoneyBeeHiveFromHand", &T::ThrowHoneyBeeHiveFromHand);
  type.Action("DestroyHandObjectsAndHive", &T::DestroyHandObjectsAndHive);
}

void TeaserAnimationEvents::EnableMirrorInHand() { MirrorInHand = PutInto(*BeeHiveParent, MirrorObject); }

void TeaserAnimationEvents::EnableGrvityOfMirror() {
  LetGo(MirrorInHand);
  // Leaves the mirror time to drop before it is destroyed; ClearAway may call DisableMirror
  // sooner.
  Schedule(&TeaserAnimationEvents::DisableMirror, 2);
}

void TeaserAnimationEvents::DisableMirror() { Discard(MirrorInHand); }

void TeaserAnimationEvents::EnableGiftBoxInHand() { GiftBoxInHand = PutInto(*GiftBoxParent, GiftBoxObject); }

void TeaserAnimationEvents::OpenCoverOfGiftBox() {
  if (!GiftBoxInHand) return;
  // The cover gets a reference of its own, because once it hangs on LeftHand it no longer goes
  // with the box: EnableGrvityOfGiftBox and DestroyGiftBoxInHand have to handle both.
  CoverInLeftHand = &GiftBoxInHand->Child(0);
  CoverInLeftHand->SetPose(BoxCoverTransformInLeftHand->GetPose());
  CoverInLeftHand->SetParent(LeftHand);
}

void TeaserAnimationEvents::PunchOfGiftBox() {
  if (!GiftBoxInHand) return;
  // Child 0 is the punch only after OpenCoverOfGiftBox: the box starts with the cover at 0 and the
  // punch at 1, and when the cover moves to the hand the punch moves up to 0. That event has to
  // come first.
  SceneObject& punch = GiftBoxInHand->Child(0);
  // Only z is stretched: a scale of (1, 1, 1) becomes (1, 1, 2.8).
  Tweens().ScaleTo(punch, Vec3(Vec2(punch.LocalScale()), kPunchReach), {.time = 0.1f, .ease = Ease::InOutElastic});
}

void TeaserAnimationEvents::EnableGrvityOfGiftBox() {
  LetGo(GiftBoxInHand);
  LetGo(CoverInLeftHand);
}

void TeaserAnimationEvents::DestroyGiftBoxInHand() {
  Discard(GiftBoxInHand);
  Discard(CoverInLeftHand);
  // Runs even when there was no box, which is how ClearAway gets the punch effect off.
  PunchEffect->SetActive(false);
}

void TeaserAnimationEvents::InstantiateObjectInRightHand() {
  PropInRightHand = PutInto(*BeeHiveParent, RightHandObject);
}

void TeaserAnimationEvents::InstantiateObjectInLeftHand() { PropInLeftHand = PutInto(*LeftHand, LeftHandObject); }

// The two hand props are pushed opposite ways along x, -100 here and 100 for the left; mirror,
// hive and gift box get no push and only fall.
void TeaserAnimationEvents::AddForceOnRightHandProps() { LetGo(PropInRightHand, {-100, 80, 15}); }

void TeaserAnimationEvents::AddForceOnLeftHandProps() { LetGo(PropInLeftHand, {100, 40, 30}); }

void TeaserAnimationEvents::EnableHoneyBeeHiveInHand() { HoneyBeeHive = PutInto(*BeeHiveParent, HoneyBeeObject); }

void TeaserAnimationEvents::ThrowHoneyBeeHiveFromHand() { LetGo(HoneyBeeHive); }

void TeaserAnimationEvents::DestroyHandObjectsAndHive() {
  Discard(PropInRightHand);
  Discard(PropInLeftHand);
  Discard(HoneyBeeHive);
}

}  // namespace fm
