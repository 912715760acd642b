/*
 * Places its object at the average position of its grips after each frame, leaving rotation alone.
 */
#include "interaction/inventory/grip_follower.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(GripFollower);

void GripFollower::Describe(Type<GripFollower>& type) {
  // At least one grip is needed, since their count is the divisor below.
  type.Field("grips", &GripFollower::grips).Required().AtLeastItems(1);
  type.Order(100);  // after the arms are posed
}

void GripFollower::OnAfterFrame() {
  Vec3 sum{0};
  for (const Ref<SceneObject>& grip : grips) sum += grip->Position();
  Object().SetPosition(sum / static_cast<float>(grips.size()));
}

}  // namespace fm
