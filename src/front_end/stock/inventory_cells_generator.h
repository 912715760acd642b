#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// Fills its object with item cells as it starts.
class InventoryCellsGenerator : public Component {
 public:
  static void Describe(Type<InventoryCellsGenerator>& type);

  void OnStarted() override { CreateCells(); }

  /// It carries an `InventoryMenuCell`.
  Template cellTemplate;
  std::vector<ItemName> itemCellsToProduce;

 protected:
  virtual void CreateCells();
  void CreateCellItem(ItemName item);
};

/// Begins with the energy drink and with what the level recommends, and fills up to the length of its own list.
class GameplayStockInventoryCellsGenerator : public InventoryCellsGenerator {
 public:
  static void Describe(Type<GameplayStockInventoryCellsGenerator>& type);

 private:
  void CreateCells() override;
};

}  // namespace fm
