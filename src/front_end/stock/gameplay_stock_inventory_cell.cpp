/*
 * Makes a cell serve two purposes inside a level: its one button buys while the stock is empty and
 * otherwise uses a piece. `UpdateCell` chooses the mode from the stock and dresses the button for
 * it, and `BtnEvent` then acts on the mode last chosen. A purchase, a drink and an equip therefore
 * each end in `UpdateCell`. On the way, the taps on the energy drink and the lock pick report to a
 * running tutorial.
 */
#include "front_end/stock/gameplay_stock_inventory_cell.h"

#include "core/game_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/energy/energy_manager.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "front_end/widgets/toast.h"
#include "interaction/inventory/inventory_manager.h"
#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(GameplayStockInventoryCell);

void GameplayStockInventoryCell::Describe(Type<GameplayStockInventoryCell>& type) {
  using Cell = GameplayStockInventoryCell;
  type.Base<InventoryMenuCell>();
  type.Field("transactionType", &Cell::transactionType);
  type.Field("coinObject", &Cell::coinObject).Required();
  type.Field("useLabel", &Cell::useLabel).Required();
  type.Field("useImage", &Cell::useImage).Required();
  type.Field("useImageP", &Cell::useImageP);
  type.Field("buyImage", &Cell::buyImage).Required();
  type.Field("buyImageP", &Cell::buyImageP);
  type.Field("tutorialImage", &Cell::tutorialImage).Required();
}

void GameplayStockInventoryCell::Init() {
  // Must be found before the base's `Init`, which calls `UpdateCell` and so already uses `stock`.
  // The cell has to lie beneath the panel.
  stock = Object().GetInParent<GameplayStockInventory>();
  InventoryMenuCell::Init();
}

void GameplayStockInventoryCell::UpdateCell() {
  InventoryMenuCell::UpdateCell();
  stock->UpdateCoins();
  // When the last piece is gone this turns false: the mode returns to `BUY`, and the coin and
  // price replace the use label.
  const bool isInStock = PreferenceManager::HasItemInStock(cellItem);
  transactionType = isInStock ? TransactionType::USE : TransactionType::BUY;
  ChangeButton(isInStock ? useImage : buyImage, isInStock ? useImageP : buyImageP);
  coinObject->SetActive(!isInStock);
  itemPrice->Object().SetActive(!isInStock);
  useLabel->SetActive(isInStock);
}

void GameplayStockInventoryCell::ChangeButton(const Picture& normal, const Picture& pressed) {
  // The button's object must carry an `Image` as well.
  Image& face = *cellBtn->Object().Get<Image>();
  face.picture = normal;
  face.pressedPicture = pressed;
}

// The generator sets `cellItem` only after the spawn, so the check waits 0.2 seconds from the
// enabling. It only turns the pointer on; `Drink` and `TakeIntoInventory` turn it off.
void GameplayStockInventoryCell::OnEnableCheck() {
  const TutorialType step = TutorialsHandler::Current();
  if ((cellItem == ItemName::ENERGY_DRINK && step == TutorialType::STORE_TUTORIAL) ||
      (cellItem == ItemName::LOCKPICK && step == TutorialType::ITEM_PURCHASE_TUTORIAL)) {
    tutorialImage->SetActive(true);
  }
}

// Replaces the base's handling entirely, including its click sound.
void GameplayStockInventoryCell::BtnEvent() {
  Constant::LogDesignEvent("Inventory:Tap:" + NameOf(cellItem));
  if (transactionType == TransactionType::BUY) return Buy();
  Constant::LogDesignEvent("Inventory:Use:" + NameOf(cellItem));
  if (cellItem == ItemName::ENERGY_DRINK) return Drink();
  TakeIntoInventory();
}

void GameplayStockInventoryCell::Buy() {
  PurchaseItem();
  // Comes before the tutorial's turn, so that the button already offers the use of a bought piece
  // when the next step begins.
  UpdateCell();
  const bool isTaught = cellItem == ItemName::ENERGY_DRINK || cellItem == ItemName::LOCKPICK;
  if (isTaught && TutorialsHandler::instance) TutorialsHandler::instance->HandlePostPurchaseTutorial();
}

void GameplayStockInventoryCell::Drink() {
  // Refused before anything else happens, so that the tap neither spends a drink nor completes the
  // tutorial step.
  if (!EnergyManager::Instance->CanRefillEnergy()) return Toast::Show("Energy is not enough low to be refill", 1.5f);
  if (TutorialsHandler::instance) {
    tutorialImage->SetActive(false);
    TutorialsHandler::instance->EnergyTutorialCompletionHandling();
  }
  EnergyManager::Instance->RefillEnergyByDrink(true);
  UpdateCell();
}

void GameplayStockInventoryCell::TakeIntoInventory() {
  if (cellItem == ItemName::LOCKPICK && TutorialsHandler::instance) {
    tutorialImage->SetActive(false);
    TutorialsHandler::instance->LockPickTutorialCompletionHandling();
  }
  // With no free place the piece stays in the stock.
  if (GameManager::Instance->inventoryManager->IsInventoryFull()) {
    return Toast::Show("Inventory is already full, drop or use items to add", 1.5f);
  }
  EquipItem();
}

void GameplayStockInventoryCell::EquipItem() {
  GameManager::Instance->inventoryManager->GetItemFromStock(cellItem);
  // After the piece is taken, so that the count and the mode show what is left.
  UpdateCell();
}

}  // namespace fm
