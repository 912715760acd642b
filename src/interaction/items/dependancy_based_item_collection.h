#pragma once

#include "characters/player/player_state.h"
#include "interaction/items/level_based_item_collection.h"

namespace fm {

struct dependancyToCollectItem {
  static void Describe(Type<dependancyToCollectItem>& type);

  /// What must be in hand, or worn.
  ItemName dependancyToCollect = ItemName::NONE;
  /// What befalls the player who tries without it.
  PlayerState changePlayerState = PlayerState::NONE;
};

/// An item that cannot be picked up with bare hands.
class DependancyBasedItemCollection : public LevelBasedItemCollection {
 public:
  static void Describe(Type<DependancyBasedItemCollection>& type);

  void OnInteraction() override;

  dependancyToCollectItem dependencyObject;
};

}  // namespace fm
