#pragma once

#include "interaction/items/item_collection.h"

namespace fm {

/// An item that is worn, such as gloves.
class SimpleAppliers : public ItemCollection {
 public:
  static void Describe(Type<SimpleAppliers>& type);

  void OnInteraction() override;
  void SetToPlayer();

  bool isHandHoldingItem = false;

 protected:
  bool IsHeldInHand() const override { return isHandHoldingItem; }
};

}  // namespace fm
