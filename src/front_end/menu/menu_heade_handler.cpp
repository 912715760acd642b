/*
 * Copies the coin and star balances into the header and opens the store at the tab that belongs to
 * the tapped button. The balances are read when the header is enabled or UpdateHeaderStats is
 * called, not watched, so code that changes them while the header is visible has to call it again.
 * The three store buttons share OpenStore, which logs, opens and clicks.
 */
#include "front_end/menu/menu_heade_handler.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/store/store_menu.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(MenuHeadeHandler);

void MenuHeadeHandler::Describe(Type<MenuHeadeHandler>& type) {
  type.Field("coinsText", &MenuHeadeHandler::coinsText).Required();
  type.Field("starsText", &MenuHeadeHandler::starsText).Required();
  type.Field("prefixString", &MenuHeadeHandler::prefixString);
  type.Action("UpdateHeaderStats", &MenuHeadeHandler::UpdateHeaderStats);
  type.Action("ShowCoinsMenu", &MenuHeadeHandler::ShowCoinsMenu);
  type.Action("ShowStarsMenu", &MenuHeadeHandler::ShowStarsMenu);
  type.Action("ShowEnergyMenu", &MenuHeadeHandler::ShowEnergyMenu);
  type.Action("BtnTapSound", &MenuHeadeHandler::BtnTapSound);
  type.Action("BackButtonPressed", &MenuHeadeHandler::BackButtonPressed);
}

void MenuHeadeHandler::UpdateHeaderStats() {
  coinsText->text = std::to_string(PreferenceManager::GetCurrentBalance());
  starsText->text = std::to_string(PreferenceManager::CurrentStarsBalance());
}

void MenuHeadeHandler::ShowCoinsMenu() { OpenStore(MenuTab::COINS_MENU, "CoinsPurchaseTap"); }

void MenuHeadeHandler::ShowStarsMenu() { OpenStore(MenuTab::STARS_MENU, "StarsPurchaseTap"); }

void MenuHeadeHandler::ShowEnergyMenu() { OpenStore(MenuTab::ENERGY_MENU, "EnergyPurchaseTap"); }

void MenuHeadeHandler::BtnTapSound() { SoundManager::Click(); }

// The prefix tells apart headers on different screens: with the default one, the coin button logs
// "Menu:CoinsPurchaseTap". StoreMenu::Instance has to be set before a button can be tapped.
void MenuHeadeHandler::OpenStore(MenuTab tab, std::string_view event) {
  Constant::LogDesignEvent(fmt::format("{}:{}", prefixString, event));
  StoreMenu::Instance->ShowStoreMenu(tab);
  SoundManager::Click();
}

}  // namespace fm
