#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

class Button;
class Image;
class Text;

/// One item of the catalogue, with its price and its stock. A tap buys a piece.
class InventoryMenuCell : public Component {
 public:
  static void Describe(Type<InventoryMenuCell>& type);
  /// What a cell calls an item whose catalogue name this is: eight have their own, and any other is "能量".
  static std::string DisplayName(const std::string& catalogueName);

  /// It has started, and shows its item.
  bool IsFilled() const { return isFilled_; }
  virtual void UpdateCell();
  virtual void BtnEvent();

  void OnStarted() override { Init(); }

  ItemName cellItem = ItemName::NONE;
  /// It shows the infinity sign in place of a count and a button.
  bool isItemInfinite = false;
  Ref<Button> cellBtn;
  Ref<Image> cellItemImage;
  /// Behind the count: red while the stock is empty.
  Ref<Image> itemAmountBG;
  Picture redImage, greenImage;
  Ref<Text> itemPrice, previousItemQuantity, itemName;
  Ref<SceneObject> infiniteSign;

 protected:
  virtual void Init();
  virtual void PurchaseItem();

 private:
  int price_ = 0;
  bool isFilled_ = false;
};

}  // namespace fm
