#pragma once

#include "front_end/stock/stock_inventoy_menu.h"

namespace fm {

class ScrollArea;
class Text;

/// The item store inside a level. While it is open the player stands and, outside tutorials, the game runs slowly.
class GameplayStockInventory : public StockInventoyMenu {
 public:
  static void Describe(Type<GameplayStockInventory>& type);

  void UpdateCoins();
  /// Stops the scrolling, with the cell that the tutorial teaches in the one slot that `accessBlocker` leaves open.
  void ShowTutorialStuff();
  /// Lifts what a tutorial has blocked.
  void normalizeInventory();

  void OnDisabled() override;

  Ref<SceneObject> closeStoreBtn;
  /// Shown while a tutorial blocks the cells: it covers all but the shelf's first slot and keeps taps from them.
  Ref<SceneObject> accessBlocker;
  Ref<ScrollArea> inventoryRect;
  Ref<Text> coinText;

 private:
  void OnMenuShown() override;
};

}  // namespace fm
