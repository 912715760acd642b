#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// The identity of anything that the player can use or the teacher can notice.
class Item : public Component {
 public:
  static void Describe(Type<Item>& type);

  ItemName itemName = ItemName::NONE;
  ItemType itemType = ItemType::NONE;
};

}  // namespace fm
