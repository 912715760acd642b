/*
 * Registers the identity component and exposes its name and type fields.
 */
#include "interaction/items/item.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Item);

void Item::Describe(Type<Item>& type) {
  type.Field("itemName", &Item::itemName);
  type.Field("itemType", &Item::itemType);
}

}  // namespace fm
