/*
 * Puts the parts of a look-alike's model on one layer, and switches an item's parts together with
 * the flag that ItemsHolder::HasItemInHand reads.
 */
#include "interaction/inventory/look_alike.h"

#include "core/utility/object_lists.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(LookAlike);

void LookAlike::Describe(Type<LookAlike>& type) { type.Field("itemName", &LookAlike::itemName).Required(); }

void LookAlike::OnCreated() {
  Object().Visit(Search::All, [layer = Object().GetLayer()](SceneObject& part) { part.SetLayer(layer); });
}

void DummyItem::Toggle_Object(bool b) {
  IsObjectEquipped = b;
  SetAllActive(itemObjects, b);
}

}  // namespace fm
