/*
 * Moves items between the stock, the four slots and the player's hand, and keeps the HUD's tray in
 * step. A new item, or a piece spawned from the stock, goes through AddToInventory, which frees a
 * slot when the tray is full, stores the item and hands it to SelectItem unless it is a purchase.
 * A null Ref marks an empty slot, and currentItem may lie outside the slots. Throwing is left to
 * ItemsHolder, which reports back through NullifyCurrentItem.
 */
#include "interaction/inventory/inventory_manager.h"

#include "characters/player/player_controller.h"
#include "characters/player/player_model_controller.h"
#include "core/hud/hud.h"
#include "core/level/level_data.h"
#include "core/state/preference_manager.h"
#include "front_end/energy/energy_manager.h"
#include "interaction/inventory/inventory_list.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/items/item_collection.h"
#include "interaction/placers/item_placer.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"

namespace fm {

namespace {

void ChangeStock(ItemName item, int change) {
  PreferenceManager::SetItemCountInStock(item, PreferenceManager::GetItemCount(item) + change);
}

/// The level's own piece of that item, or null.
ItemCollection* LevelsOwn(ItemName itemName) {
  const LevelData* level = Surroundings::Level();
  return level ? level->CheckForLevelBasedItem(itemName) : nullptr;
}

/// A fresh piece of that item, which has not woken yet: a copy of the level's own piece where it has one.
ItemCollection* MakeStockPiece(ItemName itemName, const ItemCollection* levelItem) {
  // The catalogue entry is needed even when the level has its own piece: without a template
  // nothing is spawned, and GetItemFromStock leaves the stock as it was.
  const Template original = InventoryList::instance->GetItemObject(itemName);
  if (!original) return nullptr;
  const Placement asleep{.pose = Pose{}, .wake = false};
  SceneObject& copy = levelItem ? Scenes().Spawn(levelItem->Object(), asleep) : Scenes().Spawn(original, asleep);
  auto* item = copy.Get<ItemCollection>();
  if (!item) throw ContentError(fmt::format("the template {} is no item", original.name));
  // The level's own may be used up by now.
  item->isInteractable = true;
  // The copy may have several roles, and each is prepared while it is still asleep.
  for (InteractableItem* role : copy.GetAll<InteractableItem>()) role->Prepare();
  return item;
}

}  // namespace

REGISTER_COMPONENT(InventoryManager);

void InventoryManager::Describe(Type<InventoryManager>& type) {
  type.Field("inventoryItems", &InventoryManager::inventoryItems);
  type.Field("currentItem", &InventoryManager::currentItem);
  type.Field("selectedItemIndex", &InventoryManager::selectedItemIndex).Within(0, kSlotCount - 1);
}

// Compares addresses, not names. With slots {A, null, B, null}, B gives 2, null gives 1 and an
// item outside the tray gives -1.
int InventoryManager::SlotOf(const ItemCollection* item) const {
  const auto slot = std::ranges::find(inventoryItems, item, &Ref<ItemCollection>::Get);
  return slot == inventoryItems.end() ? -1 : static_cast<int>(slot - inventoryItems.begin());
}

ItemCollection* InventoryManager::GetItemAtIndex(int index) const {
  return index >= 0 && index < kSlotCount ? inventoryItems[index].Get() : nullptr;
}

void InventoryManager::AddToInventory(ItemCollection& item, bool isPurchase) {
  if (LevelData* level = Surroundings::Level()) level->UpdateContextByItem(item.itemName);
  if (IsInventoryFull()) MakeRoom();
  // A slot must be free by now: with a full tray SlotOf(nullptr) is -1 and at() throws.
  selectedItemIndex = SlotOf(nullptr);
  inventoryItems.at(selectedItemIndex) = &item;
  Surroundings::Hud().AddItemToHud(selectedItemIndex, InventoryList::instance->GetItemImage(item.itemName), false);
  if (!isPurchase) SelectItem(item);
}

void InventoryManager::MakeRoom() {
  // When the hand holds nothing from a slot, the slot that was selected last gives way.
  if (!currentItem || !IsItemInInventory(*currentItem)) SelectItem(selectedItemIndex);
  // While this is set, RemoveItem leaves selectedItemIndex where it is. The wait of 0 makes the
  // throw happen inside this call, before AddToInventory looks for the empty slot.
  isSwap_ = true;
  Surroundings::Hands().DropCurrentItem(true, 0);
  isSwap_ = false;
}

void InventoryManager::SelectItem(ItemCollection& item) {
  PlayerModelController& arms = *Surroundings::Player().playerModelController;
  if (currentItem) {
    if (IsItemInInventory(*currentItem)) {
      currentItem->Hide();
      previousItem = currentItem;
    } else {
      // An item without a slot cannot be put away, so it is thrown at once. That clears
      // currentItem, which is why the new one is assigned afterwards.
      Surroundings::Hands().DropCurrentItem(true, 0);
    }
    arms.DoubleHandHolding(false);
  }
  currentItem = &item;
  item.Select();
  // Selecting the item already in hand has just made it its own predecessor; this undoes that.
  if (previousItem.Get() == &item) previousItem = nullptr;
  if (item.itemHoldingProperty == ItemHoldingType::DOUBLE_HAND) {
    arms.DoubleHandHolding(true);
  } else {
    arms.SingleHandHolding(true);
  }
  Surroundings::Hud().Toggle_DropBtn(item.isDroppable);
}

void InventoryManager::SelectItem(int index) {
  ItemCollection* item = GetItemAtIndex(index);
  if (!item) return;
  SelectItem(*item);
  selectedItemIndex = index;
}

void InventoryManager::RemoveItem(const ItemCollection& item) {
  const int slot = SlotOf(&item);
  if (slot < 0) return;
  inventoryItems[slot] = nullptr;
  Surroundings::Hud().RemoveItemFromHud(slot);
  // The index moves whichever slot was emptied: 2 becomes 1, and 0 stays 0.
  if (!isSwap_ && selectedItemIndex >= 1) --selectedItemIndex;
  Surroundings::Hud().Toggle_DropBtn(false);
}

void InventoryManager::NullifyCurrentItem() {
  currentItem = nullptr;
  Surroundings::Hud().Toggle_DropBtn(false);
}

void InventoryManager::GetItemFromStock(ItemName itemName) {
  if (itemName == ItemName::ENERGY_DRINK) {
    EnergyManager::Instance->RefillEnergyByDrink(true);
  } else if (itemName == ItemName::GLOVES) {
    ChangeStock(itemName, -1);
    Surroundings::Hands().CheckForWearables(itemName);
  } else {
    ItemCollection* item = MakeStockPiece(itemName, LevelsOwn(itemName));
    if (!item) return;
    // Counted off once the piece exists, so a missing template costs no stock.
    ChangeStock(itemName, -1);
    item->SetChildToPlayer();
    item->isPersistentItem = true;
    AddToInventory(*item);
  }
}

// The flag is cleared as the piece is counted, so when OnDisabled runs this again after the
// level's end, the same piece adds nothing.
void InventoryManager::CheckForPersistentItemsOnLevelEnd() {
  for (ItemCollection* item : inventoryItems) {
    // A level can be failed more than once, or won after it was failed.
    if (item && std::exchange(item->isPersistentItem, false)) ChangeStock(item->itemName, 1);
  }
}

}  // namespace fm
