/*
 * Spawns one cell for each chosen item beneath the generator's own object. The base takes its list
 * as it stands. The gameplay generator first puts together a list without repeats, in order of
 * importance, and spawns from that.
 */
#include "front_end/stock/inventory_cells_generator.h"

#include "core/state/constant.h"
#include "front_end/stock/inventory_menu_cell.h"
#include "interaction/inventory/inventory_list.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InventoryCellsGenerator);
REGISTER_COMPONENT(GameplayStockInventoryCellsGenerator);

void InventoryCellsGenerator::Describe(Type<InventoryCellsGenerator>& type) {
  type.Field("cellTemplate", &InventoryCellsGenerator::cellTemplate).Required();
  type.Field("itemCellsToProduce", &InventoryCellsGenerator::itemCellsToProduce);
}

void InventoryCellsGenerator::CreateCells() {
  for (const ItemName item : itemCellsToProduce) CreateCellItem(item);
}

void InventoryCellsGenerator::CreateCellItem(ItemName item) {
  SceneObject& cell = Scenes().Spawn(cellTemplate, {.parent = &Object()});
  cell.SetName(NameOf(item) + "_Cell");
  // The cell looks its item up in `Init` as it starts, so the item has to be set right after the
  // spawn.
  cell.Get<InventoryMenuCell>()->cellItem = item;
}

void GameplayStockInventoryCellsGenerator::Describe(Type<GameplayStockInventoryCellsGenerator>& type) {
  type.Base<InventoryCellsGenerator>();
}

void GameplayStockInventoryCellsGenerator::CreateCells() {
  const InventoryList& catalogue = *InventoryList::instance;
  std::vector<ItemName> shown;
  // Passes over what the store does not sell and what is already listed; an item keeps the place
  // of its first mention.
  const auto show = [&](ItemName item) {
    if (catalogue.IsStoreItem(item) && std::ranges::find(shown, item) == shown.end()) shown.push_back(item);
  };
  show(ItemName::ENERGY_DRINK);
  // The level number is lowered by one for the lookup: level 1 asks for entry 0.
  std::ranges::for_each(catalogue.levelRecommendations.ImportantItems(Constant::CurrLevel - 1), show);
  std::ranges::for_each(catalogue.levelRecommendations.RecommendedItems(Constant::CurrLevel - 1), show);
  for (const ItemName item : itemCellsToProduce) {
    // The length limits only this filling. With a list of 6 and 4 items shown, up to 2 are added;
    // if the recommendations alone make 8, all 8 stay.
    if (shown.size() < itemCellsToProduce.size()) show(item);
  }
  for (const ItemName item : shown) CreateCellItem(item);
}

}  // namespace fm
