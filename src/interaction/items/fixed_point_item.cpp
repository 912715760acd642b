/*
 * Puts an item on its placement point in one step, ignoring the flight time, then turns it and, if
 * asked, runs its object lists.
 */
#include "interaction/items/fixed_point_item.h"

#include "core/state/logger.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(FixedPointItem);

void FixedPointItem::Describe(Type<FixedPointItem>& type) {
  type.Base<ItemCollection>();
  type.Field("addExtraRotation", &FixedPointItem::addExtraRotation);
  type.Field("extraRotationTAdd", &FixedPointItem::extraRotationTAdd);
  type.Field("defaultEulerAngle", &FixedPointItem::defaultEulerAngle);
  type.Field("useOnInteractionOnPlacement", &FixedPointItem::useOnInteractionOnPlacement);
}

void FixedPointItem::ApplyObjectOnPoint(Vec3 point, float /*time*/, Vec3 eulerAngles, bool FollowRotation) {
  // A tween still running would go on moving the item after it has been set down.
  Tweens().Stop(Object());
  Object().SetPosition(point);
  if (addExtraRotation) {
    // With the camera at a yaw of 90 and the default angles this gives (-90, 90, 0), which the
    // next line tilts by 8. The eulerAngles passed in are not used on this branch.
    Object().SetEuler({defaultEulerAngle.x, Surroundings::PlayerCamera().Euler().y, defaultEulerAngle.z});
    Object().Rotate({extraRotationTAdd, 0, 0});
    Object().SetLocalScale(Vec3(1));
    Start(Toggle_Kinmatic(false, 0));
    Start(Toggle_Kinmatic(true, 3));
  } else if (FollowRotation) {
    Object().SetEuler(eulerAngles);
  }
  if (useOnInteractionOnPlacement) {
    Logger::Log("Use On interacation ");
    ManipulateActivationObjects();
    ManipulateDeActivationObjects();
  }
}

}  // namespace fm
