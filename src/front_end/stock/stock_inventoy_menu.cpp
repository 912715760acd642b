/*
 * Refreshes the filled cells beneath the panel; one that has yet to start draws itself in its
 * `Init`.
 */
#include "front_end/stock/stock_inventoy_menu.h"

#include "front_end/stock/inventory_menu_cell.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(StockInventoyMenu);

void StockInventoyMenu::UpdateChildCells() {
  for (InventoryMenuCell* cell : Object().GetAllInChildren<InventoryMenuCell>()) {
    if (cell->IsFilled()) cell->UpdateCell();
  }
}

}  // namespace fm
