/*
 * Runs the store panel of a level as it opens and closes. Opening refreshes the cells and the
 * coins, slows the clock and holds the player; closing gives both back. Tutorials bend this in two
 * ways: while a `TutorialsHandler` exists the clock is left alone, and the current step decides
 * how the shelf is scrolled and blocked.
 */
#include "front_end/stock/gameplay_stock_inventory.h"

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "platform/platform.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"

namespace fm {

namespace {

using enum TutorialType;

constexpr float kSlowMotion = 0.2f;
/// Brings the second cell, the lock pick's, to the left edge.
constexpr float kLockPickScroll = 0.391f;

// Stops or frees the movement and its on-screen controls together, or does neither if a part of
// the hub is gone.
void SetPlayerFree(bool free) {
  // The hub is gone when the panel is hidden by the scene's end.
  const Ref<GameManager>& hub = GameManager::Instance;
  if (!hub || !hub->playerController || !hub->mhud || !hub->mhud->IsRunning()) return;
  if (free) {
    hub->playerController->ResumePlayerMovementRotation();
  } else {
    hub->playerController->StopPlayerMovementRotation();
  }
  hub->mhud->Toggle_MovementControls(free);
}

}  // namespace

REGISTER_COMPONENT(GameplayStockInventory);

void GameplayStockInventory::Describe(Type<GameplayStockInventory>& type) {
  type.Base<StockInventoyMenu>();
  type.Field("closeStoreBtn", &GameplayStockInventory::closeStoreBtn).Required();
  type.Field("accessBlocker", &GameplayStockInventory::accessBlocker).Required();
  type.Field("inventoryRect", &GameplayStockInventory::inventoryRect).Required();
  type.Field("coinText", &GameplayStockInventory::coinText);
}

void GameplayStockInventory::UpdateCoins() {
  if (coinText) coinText->text = std::to_string(PreferenceManager::GetCurrentBalance());
}

void GameplayStockInventory::ShowTutorialStuff() {
  accessBlocker->SetActive(true);
  inventoryRect->horizontal = false;
  // The tray calls this before it moves the tutorial on, so each step is tested along with its
  // successor: `DOOR_LOCK_TUTORIAL` with `ITEM_PURCHASE_TUTORIAL`, and `ENERGY_TUTORIAL` with
  // `STORE_TUTORIAL`.
  const TutorialType step = TutorialsHandler::Current();
  if (step == ITEM_PURCHASE_TUTORIAL || step == DOOR_LOCK_TUTORIAL) {
    // A moment later, since at the first opening the cells have yet to be built and laid out.
    Schedule([this] { inventoryRect->SetPosition({kLockPickScroll, 1}); }, 0.05f);
  }
  if (step == STORE_TUTORIAL || step == ENERGY_TUTORIAL) inventoryRect->SetPosition({0, 1});
}

// Also brings back the close button, which the tray hides when a tutorial opens the store.
void GameplayStockInventory::normalizeInventory() {
  accessBlocker->SetActive(false);
  closeStoreBtn->SetActive(true);
  inventoryRect->horizontal = true;
  inventoryRect->SetPosition({0, 1});
}

void GameplayStockInventory::OnMenuShown() {
  StockInventoyMenu::OnMenuShown();
  UpdateCoins();
  Constant::LogDesignEvent("Inventory:Show");
  // A blocker that is still active without a tutorial step is left over from a finished tutorial.
  if (TutorialsHandler::Current() == NONE && accessBlocker->IsActiveSelf()) normalizeInventory();
  // `OnDisabled` makes the same test before it sets the scale back to 1; the two conditions belong
  // together.
  if (!TutorialsHandler::instance) Clock().SetScale(kSlowMotion);
  SetPlayerFree(false);
}

void GameplayStockInventory::OnDisabled() {
  Constant::LogDesignEvent("Inventory:Close");
  if (!TutorialsHandler::instance) Clock().SetScale(1);
  // In this step the player stays held after the panel has closed.
  if (TutorialsHandler::Current() != USE_ITEM_TUTORIIAL) SetPlayerFree(true);
}

}  // namespace fm
