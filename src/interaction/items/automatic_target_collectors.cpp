/*
 * Sends a tapped item to a placer that accepts objects, without a stop in the hand. OnInteraction
 * looks for such a placer, starts the flight, triggers the placer's own interaction and then
 * retires the item. With isNormalObject set, ItemCollection handles the tap instead.
 * AdoptPlaceholderValues brings in the target and that flag from a placeholder with the same
 * itemName.
 */
#include "interaction/items/automatic_target_collectors.h"

#include "interaction/placers/notification_based_item_placer.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {
namespace {

/// The placer if it takes objects now, or else one that does on another item of its kind: the player may have bought
/// it.
NotificationBasedItemPlacer* OpenPlacerLike(NotificationBasedItemPlacer& placer) {
  if (placer.canPlaceObjects) return &placer;
  const auto* item = placer.Object().Get<ItemCollection>();
  if (!item) return nullptr;
  // The first match wins; a placer whose object has no ItemCollection is passed over.
  for (NotificationBasedItemPlacer* other : Scenes().FindAll<NotificationBasedItemPlacer>()) {
    const auto* otherItem = other->Object().Get<ItemCollection>();
    if (other->canPlaceObjects && otherItem && otherItem->itemName == item->itemName) return other;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(AutomaticTargetCollectors);

void AutomaticTargetCollectors::Describe(Type<AutomaticTargetCollectors>& type) {
  type.Base<ItemCollection>();
  type.Field("_targetItemPlacer", &AutomaticTargetCollectors::_targetItemPlacer);
  type.Field("isNormalObject", &AutomaticTargetCollectors::isNormalObject);
}

void AutomaticTargetCollectors::OnCheck() const {
  ItemCollection::OnCheck();
  Require(isNormalObject || _targetItemPlacer, "it needs a _targetItemPlacer unless it isNormalObject");
}

void AutomaticTargetCollectors::OnInteraction() {
  if (isNormalObject) return ItemCollection::OnInteraction();
  NotificationBasedItemPlacer* target = _targetItemPlacer ? OpenPlacerLike(*_targetItemPlacer) : nullptr;
  // Nothing has changed yet, so the item can be tapped again once a placer opens.
  if (!target) return;

  constexpr float kFlightTime = 0.4f;
  ApplyObjectOnPoint(target->Object().Position() + offsetVectorForPlacement, kFlightTime, Vec3(0), false);
  target->OnInteraction();
  for (MeshRenderer* renderer : target->meshObjects) {
    // With isPlacerVisibilityBlocker set the target's meshes are hidden, otherwise shown. This
    // comes after the target's OnInteraction, so it overrides what that call set.
    if (renderer) renderer->SetEnabled(!isPlacerVisibilityBlocker);
  }
  isInteractable = false;
  SetEnabled(false);
  ManipulateActivationObjects();
}

void AutomaticTargetCollectors::AdoptPlaceholderValues(Collider& other) {
  auto* placeholder = PlaceholderOn<AutomaticTargetCollectors>(other);
  // The names are compared before the first write, so a placeholder for another item leaves this
  // one unchanged and stays active itself.
  if (!placeholder || placeholder->itemName != itemName) return;
  isNormalObject = placeholder->isNormalObject;
  _targetItemPlacer = placeholder->_targetItemPlacer;
  TakeItemValuesFrom(placeholder);
  other.Object().SetActive(false);
}

}  // namespace fm
