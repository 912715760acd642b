/*
 * Holds the catalogue of items and answers lookups by item name. On creation it publishes itself
 * as the shared instance, loads the level recommendations and stays alive across scenes. The image
 * and prefab lookups both go through `GetItem`.
 */
#include "interaction/inventory/inventory_list.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InventoryList);

void InventoryItem::Describe(Type<InventoryItem>& type) {
  type.Field("itemName", &InventoryItem::itemName).Required();
  type.Field("itemTrayImage", &InventoryItem::itemTrayImage).Required();
  type.Field("price", &InventoryItem::price).AtLeast(0);
  type.Field("itemPrefab", &InventoryItem::itemPrefab);
  type.Field("inventoryName", &InventoryItem::inventoryName);
}

void InventoryList::Describe(Type<InventoryList>& type) {
  type.Field("inventoryItems", &InventoryList::inventoryItems);
}

void InventoryList::OnCreated() {
  instance = this;
  levelRecommendations = LoadRecord<LevelRecommendedItems>("settings/level_recommendations");
  Object().KeepAcrossScenes();
}

const InventoryItem* InventoryList::GetItem(ItemName itemName) const {
  // The first match wins, so a later entry with the same name is never returned. The result points
  // into the list and must not outlive a change to it.
  const auto entry = std::ranges::find(inventoryItems, itemName, &InventoryItem::itemName);
  return entry == inventoryItems.end() ? nullptr : &*entry;
}

Picture InventoryList::GetItemImage(ItemName itemName) const {
  const InventoryItem* entry = GetItem(itemName);
  // An unknown item gives an empty picture, not an error.
  return entry ? entry->itemTrayImage : Picture();
}

Template InventoryList::GetItemObject(ItemName itemName) const {
  const InventoryItem* entry = GetItem(itemName);
  return entry ? entry->itemPrefab : Template();
}

}  // namespace fm
