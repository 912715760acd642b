#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// Marks an object in the player's rig as what the hands show while that item is held or worn.
class LookAlike : public Component {
 public:
  static void Describe(Type<LookAlike>& type);

  /// Puts the parts of its model on its own layer.
  void OnCreated() override;

  ItemName itemName = ItemName::NONE;
};

/// All parts of one item's look-alike.
struct DummyItem {
  void Toggle_Object(bool b);

  ItemName itemName = ItemName::NONE;
  std::vector<Ref<SceneObject>> itemObjects;
  bool IsObjectEquipped = false;
};

}  // namespace fm
