/*
 * Sells props for coins, one unit a tap, while the game clock stands. Enabling the panel fills its
 * labels from the shared stock lists of the inventory; a purchase changes the balance, those lists
 * and the stored record in one call, then redraws. `GoBack` stores the units, refreshes the labels
 * of the prop bar and only then lets the clock run.
 */
#include "teaser/stock/teaser_store_manager.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/store/balances.h"
#include "front_end/store/store_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/stock/teaser_inventory_manager.h"

namespace fm {

REGISTER_COMPONENT(TeaserStoreManager);

void TeaserStoreManager::Describe(Type<TeaserStoreManager>& type) {
  using T = TeaserStoreManager;
  type.Field("quantities", &T::quantities);
  type.Field("prices", &T::prices);
  type.Field("totalQuantity", &T::totalQuantity).Required();
  type.Field("purchasePropsPanel", &T::purchasePropsPanel).Required();
  type.Field("purchaseCoinsPanel", &T::purchaseCoinsPanel);
  type.Field("teaserModeUIController", &T::teaserModeUIController).Required();
  type.Field("teaserInventoryManager", &T::teaserInventoryManager).Required();
  type.Field("btnClickedSound", &T::btnClickedSound).Required();
  type.Action("PurchaseItem", &T::PurchaseItem);
  type.Action("GoBack", &T::GoBack);
  type.Action("ShowPurchaseCoinsPanel", &T::ShowPurchaseCoinsPanel);
  type.Action("HidePurchaseCoinsPanel", &T::HidePurchaseCoinsPanel);
  type.Action("ButtonSound", &T::ButtonSound);
}

// Prices are read with `at`, so there must be no more price labels than stocked props, whereas the
// quantity labels simply stop at the shorter list.
void TeaserStoreManager::OnEnabled() {
  Constant::LogDesignEvent("TeaserMode:Store:Show");
  FetchPropsQuantities();
  // The profile holds the prices.
  for (size_t k = 0; k < prices.size(); ++k) prices[k]->text = std::to_string(TeaserInventoryManager::itemPrices.at(k));
  UpdateCoinsValue();
  Clock().SetScale(0);
}

// The balance can change while the panel is open, and the label then follows without a purchase.
void TeaserStoreManager::OnCreated() { Balances::onRefreshed.Add(this, &TeaserStoreManager::UpdateCoinsValue); }

// The coin store and its videos open above this panel, and start the clock as they close.
void TeaserStoreManager::OnFrame() { Clock().SetScale(0); }

void TeaserStoreManager::PurchaseItem(int index) {
  // Names go by slot, so stock index 0 is looked up as 2.
  const std::string event =
      "TeaserMode:Store:" + teaserInventoryManager->GetItemName(index + TeaserModeUIController::kFreeProps) + "_Tap:";
  const int price = TeaserInventoryManager::itemPrices.at(index);
  // Tested before anything changes, so a refused purchase costs nothing. A balance equal to the
  // price is enough: 50 coins buy a prop for 50 and leave 0.
  if (PreferenceManager::currentBalance() < price) {
    Constant::LogDesignEvent(event + "NotEnoughCoins:ShowInApp");
    return StoreMenu::Instance->ShowStoreMenu(MenuTab::NOT_ENOUGH_COINS_MENU);
  }
  btnClickedSound->Play();
  Constant::LogDesignEvent(event + "Purchased");
  PreferenceManager::AddCoins(-price);
  // Needs no check of its own: `at` has tested the index on the prices, and both lists are filled
  // together.
  ++TeaserInventoryManager::itemQuantities[index];
  teaserInventoryManager->FillQuantitiesInJson();  // in the same frame as the coins, so that both are stored or neither
  FetchPropsQuantities();
  UpdateCoinsValue();
}

// Goes back one step at a time: with the coin panel open the first call closes only that, and the
// next one leaves the store.
void TeaserStoreManager::GoBack() {
  if (purchaseCoinsPanel && purchaseCoinsPanel->IsActiveSelf()) return HidePurchaseCoinsPanel();
  teaserInventoryManager->FillQuantitiesInJson();
  teaserModeUIController->FillQuantities();
  Object().SetActive(false);
  // Comes after the panel is inactive, because `OnFrame` sets the clock to 0 for as long as it
  // runs.
  Clock().SetScale(1);
}

void TeaserStoreManager::ShowPurchaseCoinsPanel() { StoreMenu::Instance->ShowStoreMenu(MenuTab::COINS_MENU); }

// The coin panel is optional, so it is tested here and in `GoBack`; the props panel is required.
void TeaserStoreManager::HidePurchaseCoinsPanel() {
  purchasePropsPanel->SetActive(true);
  if (purchaseCoinsPanel) purchaseCoinsPanel->SetActive(false);
}

void TeaserStoreManager::ButtonSound() { SoundManager::Click(); }

void TeaserStoreManager::UpdateCoinsValue() {
  totalQuantity->text = std::to_string(PreferenceManager::currentBalance());
}

void TeaserStoreManager::FetchPropsQuantities() { TeaserInventoryManager::ShowQuantities(quantities); }

}  // namespace fm
