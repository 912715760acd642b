/*
 * Places an object afresh after each frame, measured from its start.
 */
#include "front_end/widgets/rect_mover.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(RectMover);

void RectMover::Describe(Type<RectMover>& type) {
  type.Field("StartPos", &RectMover::StartPos);
  type.Field("TargetPos", &RectMover::TargetPos);
  type.Field("movementSpeed", &RectMover::movementSpeed).AtLeast(0);
}

void RectMover::OnAfterFrame() {
  // The distance does not add up: at speed 3, a frame of 0.02 seconds puts it at 6% of the way.
  Object().SetLocalPosition(Vec3(Lerp(StartPos, TargetPos, movementSpeed * Clock().Delta()), 0));
}

}  // namespace fm
