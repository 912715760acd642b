#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// Objects that a placer switches when one kind of item comes or goes.
struct ItemBasedObjectsHandling {
  static void Describe(Type<ItemBasedObjectsHandling>& type);

  ItemName dependencyItem = ItemName::NONE;
  std::vector<Ref<SceneObject>> objectsToManipulate;
  std::vector<float> manipulationTime;  // seconds, one for each object
};

}  // namespace fm
