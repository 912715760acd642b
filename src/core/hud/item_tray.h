#pragma once

#include "platform/scene/component.h"

namespace fm {

class Button;
class Canvas;
class Image;

/// One of the tray's slots.
struct TraySlot {
  static void Describe(Type<TraySlot>& type);

  Ref<Button> button;
  Ref<Image> image;
};

/// The slots that mirror the inventory. They slide out of the way together with the instruction line.
class ItemTray : public Component {
 public:
  static void Describe(Type<ItemTray>& type);

  void Fill(int slot, const Picture& item);
  void Empty(int slot);
  void Show(bool shown);
  void Slide(bool in);

  /// Marks the slot whose item is in hand.
  void OnFrame() override;

  Ref<Canvas> canvas;
  std::vector<TraySlot> slots;
  Picture inventoryPrimitiveSprite;  // in an empty slot
  Picture slotSprite, selectedSlotSprite;

  Ref<SceneObject> InventoryTray, InstructionText;
  Ref<SceneObject> InventoryTrayToggleButtonUp, InventoryTrayToggleButtonDown;
  /// Where the two go when they slide out.
  Vec3 InventoryTrayMovePosition{0};
  Vec3 InstructionMovePosition{0};
};

}  // namespace fm
