/*
 * Passes clip events from an animated child up to the item it belongs to, which is looked up among
 * its parents once at start.
 */
#include "interaction/items/item_animator_helper.h"

#include "interaction/items/level_based_item_collection.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ItemAnimatorHelper);

void ItemAnimatorHelper::Describe(Type<ItemAnimatorHelper>& type) {
  type.Action("ToggleObject", &ItemAnimatorHelper::ToggleObject);
  type.Action("Toggle_Particle", &ItemAnimatorHelper::Toggle_Particle);
}

void ItemAnimatorHelper::OnStarted() { levelBasedIteCollection = Object().GetInParent<LevelBasedItemCollection>(); }

void ItemAnimatorHelper::ToggleObject() {
  if (SceneObject* parent = Object().Parent()) parent->SetActive(false);
}

void ItemAnimatorHelper::Toggle_Particle(int i) {
  // An event that arrives before the start, or with no such item above, is ignored.
  if (levelBasedIteCollection) levelBasedIteCollection->Toggle_Particle(i);
}

}  // namespace fm
