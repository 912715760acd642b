/*
 * Brings the in-level item store back from the limits of a tutorial: the blocker goes, the close
 * button returns, closeOnPurchase is cleared, and the list can scroll sideways again, starting
 * from a fixed position.
 */
#include "front_end/store/gameplay_stock_inventory.h"

#include "platform/platform.h"
#include "platform/ui/scroll_area.h"

namespace fm {

REGISTER_COMPONENT(GameplayStockInventory);

void GameplayStockInventory::Describe(Type<GameplayStockInventory>& type) {
  type.Field("accessBlocker", &GameplayStockInventory::accessBlocker).Required();
  type.Field("closeButton", &GameplayStockInventory::closeButton).Required();
  type.Field("scroll", &GameplayStockInventory::scroll).Required();
  type.Field("closeOnPurchase", &GameplayStockInventory::closeOnPurchase);
}

void GameplayStockInventory::normalizeInventory() {
  accessBlocker->SetActive(false);
  closeButton->SetActive(true);
  closeOnPurchase = false;
  scroll->horizontal = true;
  scroll->SetPosition({0, 1});
}

}  // namespace fm
