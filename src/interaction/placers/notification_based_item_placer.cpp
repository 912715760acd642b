/*
 * Puts a gate in front of the level placer: no item matches until CheckForPlacer has heard that
 * this object lies on one of the desired placers.
 */
#include "interaction/placers/notification_based_item_placer.h"

#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(NotificationBasedItemPlacer);

void NotificationBasedItemPlacer::Describe(Type<NotificationBasedItemPlacer>& type) {
  type.Base<LevelBasedItemPlacer>();
  type.Field("canPlaceObjects", &NotificationBasedItemPlacer::canPlaceObjects);
  type.Field("desiredPlacersForNotification", &NotificationBasedItemPlacer::desiredPlacersForNotification);
}

bool NotificationBasedItemPlacer::CheckDependency(const ItemCollection* item) const {
  return canPlaceObjects && LevelBasedItemPlacer::CheckDependency(item);
}

void NotificationBasedItemPlacer::CheckForPlacer(const ItemPlacer& placer, bool isPlacing) {
  // Each call overwrites the flag, so being taken off a placer, or put on one that is not listed,
  // closes the gate. With an empty list it never opens.
  canPlaceObjects = isPlacing && std::ranges::count(desiredPlacersForNotification, placer.itemName) > 0;
}

void NotificationBasedItemPlacer::AdoptPlaceholderValues(Collider& other) {
  LevelBasedItemPlacer::AdoptPlaceholderValues(other);
  if (const auto* placeholder = PlaceholderOn<NotificationBasedItemPlacer>(other)) {
    // The base call copies the fields of its own type, so this list has to be copied here.
    desiredPlacersForNotification = placeholder->desiredPlacersForNotification;
    // It now counts as the level's own, and so adopts nothing more.
    isLevelObject = true;
    MarkAsReal();
  }
}

}  // namespace fm
