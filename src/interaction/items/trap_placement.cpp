/*
 * Runs the bear trap from pickup to its sprung state. Dropping it and placing it on a point both
 * turn it to its ready rotation and end in Arm, which starts two timers: one sets the damage flag,
 * the other switches on the teacher's trigger. Taking the trap or springing it clears the damage
 * flag.
 */
#include "interaction/items/trap_placement.h"

#include "platform/platform.h"

namespace fm {

namespace {

constexpr float kGraceTime = 1;  // seconds in which the player can step away
constexpr float kDetectionDelay = 0.5f;
constexpr float kSprungLifetime = 2;

}  // namespace

REGISTER_COMPONENT(TrapPlacement);

void TrapPlacement::Describe(Type<TrapPlacement>& type) {
  type.Base<ItemCollection>();
  type.Field("MordraDetection", &TrapPlacement::MordraDetection).Required();
  type.Field("desiredEulerAngle", &TrapPlacement::desiredEulerAngle);
  type.Field("bearTrapRightSaw", &TrapPlacement::bearTrapRightSaw).Required();
  type.Field("bearTrapLeftSaw", &TrapPlacement::bearTrapLeftSaw).Required();
  type.Field("shutAngle", &TrapPlacement::shutAngle);
  type.Field("CanDamage", &TrapPlacement::CanDamage);
  type.Field("UseExpliScale", &TrapPlacement::UseExpliScale);
  type.Field("explicitScale", &TrapPlacement::explicitScale);
}

void TrapPlacement::OnTaken() {
  ItemCollection::OnTaken();
  CanDamage = false;
}

void TrapPlacement::DropItem(bool isOnlyExcluding) {
  // The rotation has to be right before the body is frozen, because the frozen body then keeps it
  // through the fall.
  Object().SetEuler(desiredEulerAngle);
  // A trap that tumbled could come to lie jaws down.
  if (auto* body = Object().Get<RigidBody>()) body->freezeRotation = true;
  ItemCollection::DropItem(isOnlyExcluding);
  Arm(kDetectionDelay);
}

void TrapPlacement::ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) {
  ItemCollection::ApplyObjectOnPoint(point, time, eulerAngles, FollowRotation);
  // Written after the base call, which is handed `eulerAngles`, so that the trap's own angle
  // replaces what that call has set by now.
  Object().SetEuler(desiredEulerAngle);
  if (UseExpliScale) Object().SetLocalScale(explicitScale);
  // With a `time` of 2 the trigger goes on after 2.5 seconds; after a plain drop it takes 0.5.
  Arm(time + kDetectionDelay);
}

void TrapPlacement::Arm(float detectionDelay) {
  Schedule(&TrapPlacement::EnableDamage, kGraceTime);
  Schedule(&TrapPlacement::EnableEnemyDetection, detectionDelay);
}

void TrapPlacement::EnableEnemyDetection() { MordraDetection->SetActive(true); }

void TrapPlacement::MarkBearTrapUsed() {
  bearTrapRightSaw->SetLocalEuler(shutAngle);
  // Negating mirrors the jaw: a right one at (0, -90, 0) puts the left one at (0, 90, 0).
  bearTrapLeftSaw->SetLocalEuler(-shutAngle);
  Object().Destroy(kSprungLifetime);
  isInteractable = false;
  CanDamage = false;
}

}  // namespace fm
