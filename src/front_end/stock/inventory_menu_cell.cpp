/*
 * Fills a cell from the catalogue and sells its item for coins. `Init` runs once at the start,
 * copies price, picture and name, and connects the button. From then on a tap goes through
 * `BtnEvent` to `PurchaseItem` and back to `UpdateCell`, which shows the new stock. These steps
 * are virtual, so `Init` and the button also reach the overrides of a derived cell.
 */
#include "front_end/stock/inventory_menu_cell.h"

#include <map>

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/store/balances.h"
#include "front_end/store/store_menu.h"
#include "interaction/inventory/inventory_list.h"
#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(InventoryMenuCell);

void InventoryMenuCell::Describe(Type<InventoryMenuCell>& type) {
  type.Field("cellItem", &InventoryMenuCell::cellItem);
  type.Field("isItemInfinite", &InventoryMenuCell::isItemInfinite);
  type.Field("cellBtn", &InventoryMenuCell::cellBtn).Required();
  type.Field("cellItemImage", &InventoryMenuCell::cellItemImage).Required();
  type.Field("itemAmountBG", &InventoryMenuCell::itemAmountBG).Required();
  type.Field("redImage", &InventoryMenuCell::redImage).Required();
  type.Field("greenImage", &InventoryMenuCell::greenImage).Required();
  type.Field("itemPrice", &InventoryMenuCell::itemPrice).Required();
  type.Field("previousItemQuantity", &InventoryMenuCell::previousItemQuantity).Required();
  type.Field("itemName", &InventoryMenuCell::itemName).Required();
  type.Field("infiniteSign", &InventoryMenuCell::infiniteSign).Required();
}

std::string InventoryMenuCell::DisplayName(const std::string& catalogueName) {
  static const std::map<std::string, std::string> kNames = {
      {"Energy", "能量饮料"}, {"HAMMER", "锤子"}, {"VINEGAR", "醋"}, {"CROWBAR", "撬棍"},
      {"GLOVES", "手套"},     {"Cutter", "钳子"}, {"CAKE", "蛋糕"},  {"PIN", "钉子"}};
  // The match is exact, case included: "HAMMER" gives "锤子", while "Hammer" would get the fallback.
  const auto name = kNames.find(catalogueName);
  return name == kNames.end() ? "能量" : name->second;
}

void InventoryMenuCell::Init() {
  // For the energy drink the saved state replaces whatever the field was set to; other items keep
  // their setting.
  if (cellItem == ItemName::ENERGY_DRINK) isItemInfinite = PreferenceManager::IsUnlimitedEnergyFull();
  const InventoryItem* item = InventoryList::instance->GetItem(cellItem);
  // Leaves the cell unfilled, with no listener on its button, and `UpdateChildCells` passes over
  // it.
  if (!item) return Log::Error(fmt::format("{} is not in the catalogue", NameOf(cellItem)));

  isFilled_ = true;
  price_ = item->price;
  cellItemImage->picture = item->itemTrayImage;
  cellBtn->onClick.Add(this, &InventoryMenuCell::BtnEvent);
  // An item without a catalogue name is looked up by the name of its enum value.
  itemName->text = DisplayName(item->inventoryName.empty() ? NameOf(cellItem) : item->inventoryName);
  itemPrice->text = std::to_string(price_);
  UpdateCell();
  itemAmountBG->Object().SetActive(!isItemInfinite);
  // Without its button an infinite item cannot be tapped, and so not bought.
  cellBtn->Object().SetActive(!isItemInfinite);
  infiniteSign->SetActive(isItemInfinite);
}

// The count is read afresh at each call. Nothing here listens for changes, so whoever alters the
// stock has to call this for the cell to show it.
void InventoryMenuCell::UpdateCell() {
  const int count = PreferenceManager::GetItemCount(cellItem);
  previousItemQuantity->text = std::to_string(count);
  itemAmountBG->picture = count > 0 ? greenImage : redImage;
}

void InventoryMenuCell::BtnEvent() {
  SoundManager::Click();
  Constant::LogDesignEvent(fmt::format("Inventory:Tap:{} ({})", itemName->Object().Name(), itemName->GetType().name));
  PurchaseItem();
  UpdateCell();
}

// Pays first and adds the piece only if that succeeds. Otherwise the stock stays as it was and the
// coin menu opens. The caller updates the cell in both cases.
void InventoryMenuCell::PurchaseItem() {
  if (!Balances::SpendCoins(price_)) {
    Constant::LogDesignEvent("Inventory:NotEnoughCoins:" + NameOf(cellItem));
    return StoreMenu::Instance->SpawnCoinsMenu();
  }
  Constant::LogDesignEvent("Inventory:PurchaseSuccess:" + NameOf(cellItem));
  Balances::AddToStock(cellItem, 1);
  // Last, so that the displays see both the payment and the new piece.
  Balances::Refresh();
}

}  // namespace fm
