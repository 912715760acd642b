/*
 * Adds timed switching of objects to an item's drop. DropItem first runs the common drop, then
 * detaches the chosen objects, and last starts the delayed switches for both lists.
 */
#include "interaction/items/action_on_object_throw.h"

#include "interaction/timed_switch.h"
#include "platform/platform.h"

namespace fm {

namespace {

void LeaveBehind(const std::vector<Ref<SceneObject>>& objects, const std::vector<bool>& chosen) {
  // The shorter list sets the limit: with three objects and the flags {true, false}, the first is
  // detached and the other two stay on the item.
  for (size_t i = 0; i < std::min(objects.size(), chosen.size()); ++i) {
    if (chosen[i] && objects[i]) objects[i]->SetParent(nullptr);
  }
}

}  // namespace

REGISTER_COMPONENT(ActionOnObjectThrow);

void ActionOnObjectThrow::Describe(Type<ActionOnObjectThrow>& type) {
  using Self = ActionOnObjectThrow;
  type.Base<FixedPointItem>();
  type.Field("objectsToEnableOnThrow", &Self::objectsToEnableOnThrow);
  type.Field("objectsToDisableOnThrow", &Self::objectsToDisableOnThrow);
  type.Field("objectsEnableTimeOnThrow", &Self::objectsEnableTimeOnThrow).AtLeast(0);
  type.Field("objectsDisableTimeOnThrow", &Self::objectsDisableTimeOnThrow).AtLeast(0);
  type.Field("UnparentEnableObjectOnThrow", &Self::UnparentEnableObjectOnThrow);
  type.Field("UnparentDisableObjectOnThrow", &Self::UnparentDisableObjectOnThrow);
}

void ActionOnObjectThrow::OnCheck() const {
  FixedPointItem::OnCheck();
  RequireDelays(objectsToEnableOnThrow, objectsEnableTimeOnThrow, "objectsEnableTimeOnThrow");
  RequireDelays(objectsToDisableOnThrow, objectsDisableTimeOnThrow, "objectsDisableTimeOnThrow");
}

void ActionOnObjectThrow::DropItem(bool /*isOnlyExcluding*/) {
  // False goes in whatever the caller asked for, including the true that ItemsHolder passes when
  // it places or discards an item.
  ItemCollection::DropItem(false);
  LeaveBehind(objectsToEnableOnThrow, UnparentEnableObjectOnThrow);
  LeaveBehind(objectsToDisableOnThrow, UnparentDisableObjectOnThrow);
  SwitchAllAfter(*this, objectsToEnableOnThrow, objectsEnableTimeOnThrow, true);
  SwitchAllAfter(*this, objectsToDisableOnThrow, objectsDisableTimeOnThrow, false);
}

}  // namespace fm
