/*
 * Paints the inventory slots and slides the tray, together with the instruction line, between two
 * resting places. Fill and Empty change a slot's item picture and whether its button can be used,
 * while OnFrame reads the item in hand from the InventoryManager and repaints the slot frames.
 * Both paths share the slot numbers, so slot i here has to stand for index i in the inventory.
 */
#include "core/hud/item_tray.h"

#include "core/game_manager.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_collection.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

const Vec3 kTrayShown{0, 52, 0};
const Vec3 kInstructionShown{0, 138.4f, 0};
constexpr float kSlideTime = 1.5f;  // seconds

}  // namespace

void TraySlot::Describe(Type<TraySlot>& type) {
  type.Field("button", &TraySlot::button).Required();
  type.Field("image", &TraySlot::image).Required();
}

REGISTER_COMPONENT(ItemTray);

void ItemTray::Describe(Type<ItemTray>& type) {
  type.Field("canvas", &ItemTray::canvas).Required();
  type.Field("slots", &ItemTray::slots);
  type.Field("inventoryPrimitiveSprite", &ItemTray::inventoryPrimitiveSprite);
  type.Field("slotSprite", &ItemTray::slotSprite).Required();
  type.Field("selectedSlotSprite", &ItemTray::selectedSlotSprite).Required();
  type.Field("InventoryTray", &ItemTray::InventoryTray).Required();
  type.Field("InstructionText", &ItemTray::InstructionText).Required();
  type.Field("InventoryTrayToggleButtonUp", &ItemTray::InventoryTrayToggleButtonUp).Required();
  type.Field("InventoryTrayToggleButtonDown", &ItemTray::InventoryTrayToggleButtonDown).Required();
  type.Field("InventoryTrayMovePosition", &ItemTray::InventoryTrayMovePosition);
  type.Field("InstructionMovePosition", &ItemTray::InstructionMovePosition);
}

void ItemTray::Fill(int slot, const Picture& item) {
  // `at` throws on a slot out of range, so nothing is changed then and the unchecked access below
  // sees a valid index.
  slots.at(slot).image->picture = item;
  slots[slot].button->usable = true;
}

void ItemTray::Empty(int slot) {
  slots.at(slot).image->picture = inventoryPrimitiveSprite;
  slots[slot].button->usable = false;
}

void ItemTray::Show(bool shown) { canvas->SetEnabled(shown); }

void ItemTray::Slide(bool in) {
  const Tween slide{.time = kSlideTime, .local = true};
  Tweens().MoveTo(*InventoryTray, in ? kTrayShown : InventoryTrayMovePosition, slide);
  Tweens().MoveTo(*InstructionText, in ? kInstructionShown : InstructionMovePosition, slide);
  // The buttons swap at once, not when the 1.5 second slide ends, and one of the two is active
  // either way.
  InventoryTrayToggleButtonDown->SetActive(in);
  InventoryTrayToggleButtonUp->SetActive(!in);
}

void ItemTray::OnFrame() {
  const Ref<InventoryManager>& inventory = GameManager::Instance->inventoryManager;
  if (!inventory) return;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // The first test matters with empty hands: a null item at an index would otherwise equal the
    // null current item and be marked.
    const bool inHand = inventory->currentItem && inventory->GetItemAtIndex(i) == inventory->currentItem;
    if (auto* frame = slots[i].button->Object().Get<Image>()) frame->picture = inHand ? selectedSlotSprite : slotSprite;
  }
}

}  // namespace fm
