#pragma once

#include "front_end/stock/inventory_menu_cell.h"

namespace fm {

class GameplayStockInventory;

NAMED_ENUM(TransactionType, USE, BUY);

/// A cell inside a level: a tap buys a piece while the stock is empty, and otherwise uses one.
class GameplayStockInventoryCell : public InventoryMenuCell {
 public:
  static void Describe(Type<GameplayStockInventoryCell>& type);

  void UpdateCell() override;
  void BtnEvent() override;
  void EquipItem();

  void OnEnabled() override { Schedule(&GameplayStockInventoryCell::OnEnableCheck, 0.2f); }

  TransactionType transactionType = TransactionType::BUY;
  Ref<SceneObject> coinObject, useLabel;
  /// The button's pictures; P while it is pressed.
  Picture useImage, useImageP, buyImage, buyImageP;
  /// A tutorial's pointer.
  Ref<SceneObject> tutorialImage;

 private:
  void Init() override;
  void ChangeButton(const Picture& normal, const Picture& pressed);
  void OnEnableCheck();
  void Buy();
  void Drink();
  void TakeIntoInventory();

  Ref<GameplayStockInventory> stock;
};

}  // namespace fm
