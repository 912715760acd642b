#pragma once

#include "interaction/items/item_collection.h"

namespace fm {

class NotificationBasedItemPlacer;

/// An item that, when tapped, flies onto its target by itself as soon as that can take it.
class AutomaticTargetCollectors : public ItemCollection {
 public:
  static void Describe(Type<AutomaticTargetCollectors>& type);

  void OnInteraction() override;
  void OnCheck() const override;

  Ref<NotificationBasedItemPlacer> _targetItemPlacer;
  /// It is picked up like any other item.
  bool isNormalObject = false;

 protected:
  void AdoptPlaceholderValues(Collider& other) override;
  bool NeedsLookAlike() const override { return isNormalObject; }
};

}  // namespace fm
