#pragma once

#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_collection.h"
#include "interaction/surroundings.h"
#include "support/game_test.h"

namespace fm {

/// The gameplay scene with a quiet house, and the player on the garden path.
class InteractionTest : public GameTest {
 protected:
  InteractionTest();

  /// Builds something out of the player's way, and lets it start.
  SceneObject& Add(const std::string& yaml);
  ItemCollection& AddItem(const std::string& name, const std::string& more = "");
  /// Picks it up and waits for its flight.
  ItemCollection& Collect(ItemCollection& item);
  /// Puts it under the crosshair until the next check has seen it, and what was there before aside.
  void Present(SceneObject& object);
  static void TapInteract();
  /// The names of the pictures on the tray; empty for an empty slot.
  static std::vector<std::string> TrayPictures();

  static InventoryManager& Inventory() { return Surroundings::Inventory(); }

 private:
  Ref<SceneObject> presented_;
  int added_ = 0;
};

}  // namespace fm
