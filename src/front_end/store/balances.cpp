/*
 * Pays prices out of the balances that PreferenceManager holds, changes stock counts there, and
 * pushes the new figures out to the screens. The spending and stock calls leave the labels alone,
 * so a caller runs Refresh once its changes are stored.
 */
#include "front_end/store/balances.h"

#include "core/game_manager.h"
#include "core/guidance/hint_manager.h"
#include "core/hud/hud.h"
#include "core/state/preference_manager.h"
#include "front_end/menu/main_menu.h"
#include "front_end/menu/menu_heade_handler.h"
#include "front_end/stock/stock_inventoy_menu.h"
#include "platform/platform.h"

namespace fm {

void Balances::Refresh() {
  for (MenuHeadeHandler* header : Scenes().FindAll<MenuHeadeHandler>()) header->UpdateHeaderStats();
  for (StockInventoyMenu* stock : Scenes().FindAll<StockInventoyMenu>()) stock->UpdateChildCells();
  if (auto* menu = Scenes().Find<MainMenu>()) menu->updateCoinsValue();
  if (const auto& hub = GameManager::Instance; hub && hub->hintManager) hub->hintManager->UpdateStarsCount();
  onRefreshed.Raise();
}

bool Balances::SpendCoins(int price) {
  // A balance equal to the price is enough: 100 coins against a price of 100 goes on to
  // AddCoins(-100).
  if (PreferenceManager::GetCurrentBalance() < price) return false;
  PreferenceManager::AddCoins(-price);
  return true;
}

bool Balances::SpendStars(int price) {
  if (PreferenceManager::CurrentStarsBalance() < price) return false;
  PreferenceManager::AddStars(-price);
  return true;
}

void Balances::AddToStock(ItemName item, int count) {
  PreferenceManager::SetItemCountInStock(item, PreferenceManager::GetItemCount(item) + count);
}

}  // namespace fm
