#pragma once

#include <array>

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

class ItemCollection;

/// The player's four slots, which the HUD's tray mirrors, and the item in hand.
class InventoryManager : public Component {
 public:
  static constexpr int kSlotCount = 4;

  static void Describe(Type<InventoryManager>& type);

  /// Stores the item and, unless it is a purchase, takes it in hand. A full tray throws one out to make room.
  void AddToInventory(ItemCollection& item, bool isPurchase = false);
  void SelectItem(ItemCollection& item);
  /// An empty slot changes nothing.
  void SelectItem(int index);
  /// Empties the item's slot. Unless it makes room for a new one, the selection moves one slot down.
  void RemoveItem(const ItemCollection& item);
  void NullifyCurrentItem();

  bool IsItemInInventory(const ItemCollection& item) const { return SlotOf(&item) >= 0; }
  bool IsInventoryFull() const { return SlotOf(nullptr) < 0; }
  ItemCollection* GetItemAtIndex(int index) const;

  /// Brings one piece of the stock into the level. The caller makes sure that there is one.
  void GetItemFromStock(ItemName itemName);
  /// Returns to the stock what came from it and is still in a slot, once.
  void CheckForPersistentItemsOnLevelEnd();

  /// Leaving the level in any other way than by its end (the pause screen's Home or Retry, quitting) also returns
  /// what came from the stock.
  void OnDisabled() override { CheckForPersistentItemsOnLevelEnd(); }

  std::array<Ref<ItemCollection>, kSlotCount> inventoryItems;
  /// May be an item that takes no slot.
  Ref<ItemCollection> currentItem;
  /// The slot item that the last selection put away.
  Ref<ItemCollection> previousItem;
  int selectedItemIndex = 0;

 private:
  /// -1 when no slot holds it; null finds the first empty slot.
  int SlotOf(const ItemCollection* item) const;
  void MakeRoom();

  bool isSwap_ = false;  // a full tray is making room
};

}  // namespace fm
