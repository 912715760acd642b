#pragma once

#include "core/level/level_recommended_items.h"
#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// What the catalogue knows of one item.
struct InventoryItem {
  static void Describe(Type<InventoryItem>& type);

  ItemName itemName = ItemName::NONE;
  Picture itemTrayImage;
  int price = 0;  // coins
  /// What a piece of the stock is made from when the level has no such item of its own.
  Template itemPrefab;
  std::string inventoryName;
};

/// The item catalogue. It survives scene loads, and the one created last is the one that counts.
class InventoryList : public Component {
 public:
  static void Describe(Type<InventoryList>& type);

  /// Null, and so an empty picture and template, for an item that is not listed.
  const InventoryItem* GetItem(ItemName itemName) const;
  Picture GetItemImage(ItemName itemName) const;
  Template GetItemObject(ItemName itemName) const;
  bool IsStoreItem(ItemName /*itemName*/) const { return true; }

  void OnCreated() override;

  static inline Ref<InventoryList>& instance = LaunchState<Ref<InventoryList>>();

  std::vector<InventoryItem> inventoryItems;
  LevelRecommendedItems levelRecommendations;
};

}  // namespace fm
