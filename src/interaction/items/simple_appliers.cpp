/*
 * Adds a wearing step to the ordinary pick-up by giving the hands the item's name.
 */
#include "interaction/items/simple_appliers.h"

#include "interaction/inventory/items_holder.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(SimpleAppliers);

void SimpleAppliers::Describe(Type<SimpleAppliers>& type) {
  type.Base<ItemCollection>();
  type.Field("isHandHoldingItem", &SimpleAppliers::isHandHoldingItem);
}

void SimpleAppliers::OnInteraction() {
  ItemCollection::OnInteraction();
  // Does not wait for the pick-up flight, which the base call has only started.
  SetToPlayer();
}

void SimpleAppliers::SetToPlayer() { Surroundings::Hands().CheckForWearables(itemName); }

}  // namespace fm
