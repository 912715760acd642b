#pragma once

#include "front_end/stock/stock_inventoy_menu.h"

namespace fm {

class ScrollArea;
class Text;
enum class ItemName;

/// The item store inside a level. While it is open the player stands and, outside tutorials, the game runs slowly.
class GameplayStockInventory : public StockInventoyMenu {
 public:
  static void Describe(Type<GameplayStockInventory>& type);

  void UpdateCoins();
  /// Leaves the player only what the tutorial teaches.
  void ShowTutorialStuff();
  /// Lifts what a tutorial has blocked.
  void normalizeInventory();
  bool IsBlocked(ItemName item) const;

  void OnDisabled() override;

  Ref<SceneObject> closeStoreBtn;
  /// Shown while a tutorial blocks the cells.
  Ref<SceneObject> accessBlocker;
  Ref<ScrollArea> inventoryRect;
  Ref<Text> coinText;

 private:
  void OnMenuShown() override;
};

}  // namespace fm
