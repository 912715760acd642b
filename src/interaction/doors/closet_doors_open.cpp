/*
 * Adds the teacher's use to a hinged prop. She opens it on her first pass, and a fridge is shut
 * again when she leaves. Both go straight to `OpenCloseDoor`, past the lock and the timed lists of
 * a player's tap.
 */
#include "interaction/doors/closet_doors_open.h"

#include "interaction/locks/padlock.h"
#include "interaction/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ClosetDoorsOpen);

void ClosetDoorsOpen::Describe(Type<ClosetDoorsOpen>& type) {
  type.Base<HingedProp>();
  type.Field("LockOnChockey", &ClosetDoorsOpen::LockOnChockey);
  type.Field("isTeacherOpenedDoor", &ClosetDoorsOpen::isTeacherOpenedDoor);
  type.Field("isFridgeDoor", &ClosetDoorsOpen::isFridgeDoor);
}

void ClosetDoorsOpen::AdoptPlaceholderValues(Collider& other) {
  // Only a placeholder for the same item hands over its values.
  const auto* placeholder = PlaceholderOn<ClosetDoorsOpen>(other);
  if (placeholder && placeholder->itemName == itemName) HingedProp::AdoptPlaceholderValues(other);
}

void ClosetDoorsOpen::OnTriggerEntered(Collider& other) {
  AdoptPlaceholderValues(other);
  if (isTeacherOpenedDoor || !Surroundings::IsAutomaticTeacher(other)) return;
  // Set even if the prop already stands open, so that this pass still counts as her one opening.
  isTeacherOpenedDoor = true;
  if (!isDoorOpen) OpenCloseDoor();
}

void ClosetDoorsOpen::OnTriggerLeft(Collider& other) {
  // She shuts the fridge behind her. One that is shut stays shut: a later pass opens nothing.
  if (isFridgeDoor && isDoorOpen && Surroundings::IsAutomaticTeacher(other)) OpenCloseDoor();
}

}  // namespace fm
