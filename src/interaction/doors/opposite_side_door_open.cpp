/*
 * Sets which way a door will swing, by writing opening angles into the parent door when the player
 * or the teacher enters this side. It moves nothing itself: the angles take effect at the next
 * opening.
 */
#include "interaction/doors/opposite_side_door_open.h"

#include "core/state/constant.h"
#include "interaction/doors/door_manual.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(OppositeSideDoorOpen);

void OppositeSideDoorOpen::Describe(Type<OppositeSideDoorOpen>& type) {
  type.Field("doorOpen", &OppositeSideDoorOpen::doorOpen).Required();
}

void OppositeSideDoorOpen::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER) && !other.HasTag(Constant::TAG::ENEMY)) return;
  DoorManual* door = Object().GetInParent<DoorManual>();
  if (!door) return;
  door->doorOpeningValue = doorOpen;
  // The second leaf mirrors the first: {0, 90, 0} gives it {0, -90, 0}.
  if (door->doorPivot2) door->door2OpeningValue = -doorOpen;
}

}  // namespace fm
