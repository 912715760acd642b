/*
 * Throws props at the tapped spot and handles their landing. ApplyObject in each subclass picks
 * the target, starts the removal timer and calls ThrowAt. The flight ends in OnTriggerEntered,
 * which runs the shared landing steps, lets the subclass add its own through OnLanded, and then
 * makes her react. IsObjectHit marks a prop that has landed, so it lands only once.
 */
#include "teaser/props/thrown_props.h"

#include "core/sound/sound_manager.h"
#include "level_objects/effects/world_effects.h"
#include "level_objects/tweens/turning.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/teacher/teaser_animation_events.h"

namespace fm {
namespace {

constexpr float kPaperSeconds = 6;
constexpr float kPaperBallForce = 200;

// Does nothing when the object lacks that component, so a prop need not carry all those that
// ThrowAt switches.
template <class T>
void Switch(const SceneObject& object, bool enabled) {
  if (T* component = object.Get<T>()) component->SetEnabled(enabled);
}

/// Where a prop with a splat flies: to the middle of her face, or to the anchor that `onBody` chooses.
Vec3 SplatTarget(const RayHit& hit, Vec3 (TeaserAnimationEvents::*onBody)(Vec3)) {
  if (hit.collider->HasTag(Constant::TAG::FACE)) return hit.Object().Position();
  return (Scenes().Find<TeaserAnimationEvents>()->*onBody)(hit.point);
}

}  // namespace

REGISTER_COMPONENT(ChalkAction);
REGISTER_COMPONENT(PaperAction);
REGISTER_COMPONENT(PaperBallAction);
REGISTER_COMPONENT(EggAction);
REGISTER_COMPONENT(CakeAction);

void ThrownProp::Describe(Type<ThrownProp>& type) {
  type.Base<PropGenericReaction>();
  type.Field("impact", &ThrownProp::impact);
}

// The force is the whole offset times the factor, not a unit direction: a target 2 metres away
// with a factor of 200 gets 400 newtons. SteadyForce acts only from here until landing.
void ThrownProp::ThrowAt(Vec3 target, float factor) {
  Switch<FloatingEffect>(Object(), false);
  Switch<Rotate>(Object(), false);
  Switch<SteadyForce>(Object(), true);
  if (throwItemClip) SoundManager::instance->PlaySingle(throwItemClip, 1);
  Object().Get<RigidBody>()->AddForce((target - Object().Position()) * factor);
}

void ThrownProp::OnTriggerEntered(Collider& other) {
  if (IsObjectHit) return;
  // Played before the part is checked, so a prop that clatters also sounds on touching other
  // things on its way.
  if (Clatters()) PlayHitSound();
  const BodyPart part = BodyPartOf(other.Object().Tag());
  // Other contacts, such as a leg, return before the flag is set, so the prop can still land on
  // the face or body afterwards.
  if (part != BodyPart::Face && part != BodyPart::Body) return;
  IsObjectHit = true;
  // From now on the collider is solid, and with gravity on, the prop can drop and come to rest on
  // things.
  Object().Get<Collider>()->isTrigger = false;
  Object().Get<RigidBody>()->useGravity = true;
  Switch<SteadyForce>(Object(), false);
  if (impact) impact->SetActive(true);
  OnLanded(part);
  React(other.Object().Tag(), index_);
}

void ChalkAction::ApplyObject(const RayHit& hit) {
  if (IsObjectHit) return;
  ThrowAt(hit.point, forceToHit);
  DestroyAfter(destroyTimeForBodyHit);
}

void PaperAction::ApplyObject(const RayHit& hit) {
  if (IsObjectHit) return;
  ThrowAt(hit.point, forceToHit);
  // Paper stays for its own fixed time, whatever destroyTimeForBodyHit says.
  DestroyAfter(kPaperSeconds);
  PlayHitSound();
}

void PaperBallAction::ApplyObject(const RayHit& hit) {
  Log::Write("Child Apply Call");
  // Uses a fixed factor, so changing forceToHit has no effect on this prop.
  ThrowAt(hit.point, kPaperBallForce);
  DestroyAfter(destroyTimeForBodyHit);
}

void PaperBallAction::OnLanded(BodyPart /*part*/) { Log::Write("Triggered"); }

void EggAction::ApplyObject(const RayHit& hit) {
  if (IsObjectHit) return;
  const BodyPart part = BodyPartOf(hit.Object().Tag());
  // A tap on a leg is turned down before UseUnit, so it costs nothing, and Unlock gives the bar
  // back.
  if (IsLeg(part)) return TeaserModeUIController::Instance->Unlock();
  UseUnit(Stock::Egg);
  // Counted from the throw, so the flight time is part of it.
  DestroyAfter(RemovalDelay(part));
  ThrowAt(SplatTarget(hit, &TeaserAnimationEvents::GetEggOnBodyPosition), forceToHit);
}

void EggAction::OnLanded(BodyPart part) {
  HideMesh();
  // On the face the body is frozen where it hit; on the body it stays dynamic and falls under the
  // gravity just switched on.
  Object().Get<RigidBody>()->isKinematic = part == BodyPart::Face;
  // A lambda, because the line depends on the part that was hit.
  Schedule([this, part] { SayLineFor(part); }, 0.5f);
}

void CakeAction::ApplyObject(const RayHit& hit) {
  if (IsObjectHit) return;
  const BodyPart part = BodyPartOf(hit.Object().Tag());
  if (IsLeg(part)) return TeaserModeUIController::Instance->Unlock();
  Tweens().RotateTo(Object().Child(0), {90, 0, 0}, {.time = 0.1f});  // cream first
  // As with the egg, this comes after the leg check, so only a real throw spends a cake.
  UseUnit(Stock::Cake);
  DestroyAfter(RemovalDelay(part));
  ThrowAt(SplatTarget(hit, &TeaserAnimationEvents::GetCakeOnBodyPosition), forceToHit);
}

void CakeAction::OnLanded(BodyPart part) {
  // The cake stays visible for a moment after impact, while the egg vanishes at once. HideMesh is
  // protected, so its pointer has to be named through CakeAction and not the base class.
  Schedule(&CakeAction::HideMesh, 0.2f);
  SayLineFor(part);
}

}  // namespace fm
