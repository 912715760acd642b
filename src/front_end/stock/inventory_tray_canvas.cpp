/*
 * Handles the tap that opens the store from the tray. Outside two tutorial steps it only logs and
 * clicks. In those steps it prepares the panel for the lesson, moves the tutorial on and gives the
 * coins for the item to be bought.
 */
#include "front_end/stock/inventory_tray_canvas.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "front_end/widgets/scale_anim.h"
#include "interaction/inventory/inventory_list.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InventoryTrayCanvas);

void InventoryTrayCanvas::Describe(Type<InventoryTrayCanvas>& type) {
  type.Field("openStoreButton", &InventoryTrayCanvas::openStoreButton);
  type.Action("TutorialHandlingForTrayButton", &InventoryTrayCanvas::TutorialHandlingForTrayButton);
}

void InventoryTrayCanvas::TutorialHandlingForTrayButton() {
  using enum TutorialType;
  Constant::LogDesignEvent("Gameplay:InventoryTap");
  SoundManager::Click();
  const TutorialType step = TutorialsHandler::Current();
  if (step != ENERGY_TUTORIAL && step != DOOR_LOCK_TUTORIAL) return;

  GameplayStockInventory& stock = *GameManager::Instance->stockInventory;
  openStoreButton->SetEnabled(false);
  stock.closeStoreBtn->SetActive(false);
  // Before the step changes; it accepts the steps on either side of the change.
  stock.ShowTutorialStuff();
  // The choice of `taught` reads the step again and relies on this change: `ENERGY_TUTORIAL`
  // becomes `STORE_TUTORIAL`, which teaches the energy drink.
  TutorialsHandler::instance->MoveOnTo(step == ENERGY_TUTORIAL ? STORE_TUTORIAL : ITEM_PURCHASE_TUTORIAL);
  // What the tutorial has him buy is a present.
  const ItemName taught = TutorialsHandler::Current() == STORE_TUTORIAL ? ItemName::ENERGY_DRINK : ItemName::LOCKPICK;
  // Exactly the price: with 10 coins and a price of 50 the player has 60, and 10 again after
  // buying.
  if (const InventoryItem* item = InventoryList::instance->GetItem(taught)) PreferenceManager::AddCoins(item->price);
  // The animation disabled above may have stopped at another size.
  openStoreButton->Object().SetLocalScale(Vec3(1));
}

}  // namespace fm
