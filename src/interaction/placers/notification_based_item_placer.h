#pragma once

#include "interaction/placers/level_based_item_placer.h"

namespace fm {

/// An item that takes other items only after it has itself been put in the right place.
class NotificationBasedItemPlacer : public LevelBasedItemPlacer {
 public:
  static void Describe(Type<NotificationBasedItemPlacer>& type);

  bool CheckDependency(const ItemCollection* item) const override;
  /// It has been put on that placer, or taken off it.
  virtual void CheckForPlacer(const ItemPlacer& placer, bool isPlacing);

  bool canPlaceObjects = false;
  /// The `itemName`s of the placers on which it works.
  std::vector<ItemName> desiredPlacersForNotification;

 protected:
  void AdoptPlaceholderValues(Collider& other) override;
};

}  // namespace fm
