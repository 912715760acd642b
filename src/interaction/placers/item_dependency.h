#pragma once

#include "characters/player/player_state.h"
#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// One or two items that together set something off at a placer, in either order.
struct ItemDependency {
  static void Describe(Type<ItemDependency>& type);

  bool IsItemLinked(ItemName item) const { return item == primaryDependencyItem || item == secondaryDependencyItems; }

  ItemName primaryDependencyItem = ItemName::NONE;
  /// `NONE` when the primary item is enough.
  ItemName secondaryDependencyItems = ItemName::NONE;
  /// Held or worn, it spares the player `changeInPlayerState`.
  ItemName playerPropDependency = ItemName::NONE;
  PlayerState changeInPlayerState = PlayerState::NONE;
  std::vector<Ref<SceneObject>> changedStateObjects;
  std::vector<Ref<SceneObject>> R_changeStateObjects_Hide;
};

}  // namespace fm
