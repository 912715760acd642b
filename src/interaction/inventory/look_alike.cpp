#include "interaction/inventory/look_alike.h"

#include "interaction/timed_switch.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(LookAlike);

void LookAlike::Describe(Type<LookAlike>& type) { type.Field("itemName", &LookAlike::itemName).Required(); }

void LookAlike::OnCreated() {
  Object().Visit(Search::All, [layer = Object().GetLayer()](SceneObject& part) { part.SetLayer(layer); });
}

void DummyItem::Toggle_Object(bool b) {
  IsObjectEquipped = b;
  SwitchAll(itemObjects, b);
}

}  // namespace fm
