/*
 * Drives the store overlay: which page or shortage panel is visible, and where closing leads.
 * ShowStoreMenu raises the overlay and then goes either to TabBtnEvent for a page or to
 * ShowShortage for a panel. Both keep storeOpenedTab up to date, and ShowShortage also notes the
 * tab it came from in previousMenuTab, which HideStoreMenu reads to choose between stepping back
 * and closing. Any change to coins or stars made while the store is open should end in
 * UpdateStats.
 */
#include "front_end/store/store_menu.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/utility/object_lists.h"
#include "core/utility/utility_methods.h"
#include "front_end/store/balances.h"
#include "front_end/widgets/scale_anim.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(StoreMenu);

void StoreMenu::Describe(Type<StoreMenu>& type) {
  type.Field("storeTabsMenu", &StoreMenu::storeTabsMenu).Required();
  type.Field("upperStripPanel", &StoreMenu::upperStripPanel).Required();
  type.Field("tabsPanel", &StoreMenu::tabsPanel).Required();
  type.Field("coinsMenu", &StoreMenu::coinsMenu).Required();
  type.Field("starsMenu", &StoreMenu::starsMenu).Required();
  type.Field("energyMenu", &StoreMenu::energyMenu).Required();
  type.Field("energyBtn", &StoreMenu::energyBtn).Required();
  type.Field("notEnoughCoinsPanel", &StoreMenu::notEnoughCoinsPanel).Required();
  type.Field("notEnoughStarsPanel", &StoreMenu::notEnoughStarsPanel).Required();
  type.Field("coinsText", &StoreMenu::coinsText).Required();
  type.Field("starsText", &StoreMenu::starsText).Required();
  type.Field("tutorialInstructionBox", &StoreMenu::tutorialInstructionBox);
  type.Field("tutorialText", &StoreMenu::tutorialText);
  type.Field("TutorialBlock", &StoreMenu::TutorialBlock);
  type.Field("storePackageScale", &StoreMenu::storePackageScale);
  type.Field("storeOpenedTab", &StoreMenu::storeOpenedTab);
  type.Action("ShowStoreMenu", &StoreMenu::ShowStoreMenu);
  type.Action("HideStoreMenu", &StoreMenu::HideStoreMenu);
  type.Action("TabBtnEvent", &StoreMenu::TabBtnEvent);
  type.Action("BuyEnergyWithCoins", &StoreMenu::BuyEnergyWithCoins);
  type.Action("BuyEnergyWithStars", &StoreMenu::BuyEnergyWithStars);
  type.Action("WatchVideoForFreeReward", &StoreMenu::WatchVideoForFreeReward);
}

void StoreMenu::OnStarted() {
  // The energy button and page are withheld from a player whose unlimited energy is already full.
  ToggleEnergyTab(!PreferenceManager::IsUnlimitedEnergyFull());
  Object().KeepAcrossScenes();
}

void StoreMenu::ShowOverlay() {
  Constant::LogDesignEvent("Store:Show");
  SetAllActive({storeTabsMenu, upperStripPanel}, true);
  SetAllActive({notEnoughCoinsPanel, notEnoughStarsPanel}, false);
  UpdateStats();
}

void StoreMenu::ShowStoreMenu(MenuTab tab) {
  previousMenuTab = storeOpenedTab == MenuTab::NONE ? tab : storeOpenedTab;
  ShowOverlay();
  storeOpenedTab = tab;
  switch (tab) {
    case MenuTab::COINS_MENU:
      return TabBtnEvent(0);
    case MenuTab::STARS_MENU:
      return TabBtnEvent(1);
    case MenuTab::ENERGY_MENU:
      return TabBtnEvent(2);
    case MenuTab::NOT_ENOUGH_COINS_MENU:
      return EnableNotEnoughCoinsPopup();
    case MenuTab::NOT_ENOUGH_STARS_MENU:
      return EnableNotEnoughStarsPopup();
    case MenuTab::NONE:
      return;
  }
}

void StoreMenu::OnFrame() {
  if (!IsOpen() || !Input().WasBackPressed()) return;
  Input().Consume(Key::Escape);
  HideStoreMenu();
}

void StoreMenu::HideStoreMenu() {
  SoundManager::Click();
  // ShowShortage had hidden tabsPanel and the upper strip, so stepping back must restore both:
  // ShowOverlay brings the strip and drops the shortage panel, and the line below brings the tabs.
  // storeOpenedTab is ENERGY_MENU afterwards, so a second call fails this test and closes the
  // store.
  if (previousMenuTab == MenuTab::ENERGY_MENU && storeOpenedTab == MenuTab::NOT_ENOUGH_COINS_MENU) {
    ShowOverlay();
    storeOpenedTab = MenuTab::ENERGY_MENU;
    return SetAllActive({tabsPanel, energyMenu}, true);
  }
  Constant::LogDesignEvent("Store:Close");
  storeOpenedTab = MenuTab::NONE;
  storeTabsMenu->SetActive(false);
}

void StoreMenu::TabBtnEvent(int i) {
  constexpr std::array kEvents = {"Store:CoinsTab:Show", "Store:StarTab:Show", "Store:EnergyTab:Show"};
  // Index 2 gives ENERGY_MENU and "Store:EnergyTab:Show". An index outside 0 to 2 skips this
  // block, which keeps kEvents.at from throwing; storeOpenedTab then stays as it was and all three
  // pages are hidden below.
  if (const std::optional<MenuTab> page = PageAt(i)) {
    storeOpenedTab = *page;
    Constant::LogDesignEvent(kEvents.at(i));
  }
  tabsPanel->SetActive(true);
  SoundManager::Click();
  coinsMenu->SetActive(i == 0);
  starsMenu->SetActive(i == 1);
  energyMenu->SetActive(i == 2);
}

void StoreMenu::EnableNotEnoughCoinsPopup() {
  Constant::LogDesignEvent("NotEnoughCoinsPopup:Show");
  ShowShortage(MenuTab::NOT_ENOUGH_COINS_MENU, *notEnoughCoinsPanel);
}

void StoreMenu::EnableNotEnoughStarsPopup() {
  Constant::LogDesignEvent("NotEnoughStarsPopup:Show");
  ShowShortage(MenuTab::NOT_ENOUGH_STARS_MENU, *notEnoughStarsPanel);
}

// The current tab has to be saved before it is overwritten. Called straight from the energy page,
// this records ENERGY_MENU and closing returns there. Reached through ShowStoreMenu,
// storeOpenedTab already holds the shortage value, so that is what gets recorded and closing shuts
// the store.
void StoreMenu::ShowShortage(MenuTab tab, SceneObject& panel) {
  previousMenuTab = storeOpenedTab;
  storeOpenedTab = tab;
  SetAllActive({tabsPanel, upperStripPanel}, false);
  panel.SetActive(true);
}

void StoreMenu::ToggleEnergyTab(bool shown) { SetAllActive({energyBtn, energyMenu}, shown); }

// The overlay's own two labels are not among those Balances::Refresh rewrites, so they are set
// here first.
void StoreMenu::UpdateStats() {
  coinsText->text = std::to_string(PreferenceManager::currentBalance());
  starsText->text = std::to_string(PreferenceManager::CurrentStarsBalance());
  Balances::Refresh();
}

void StoreMenu::ShowStoreMessage(const std::string& text) {
  // The old message is cleared before the typing routine starts on the same label. tutorialText
  // must be set in the scene for this call.
  tutorialText->text.clear();
  Start(UtilityMethods::TypeProceduralText(tutorialText, text, 2));
}

void StoreMenu::Toggle_TutorialBlock(bool blocked) { SetAllActive(TutorialBlock, blocked); }

}  // namespace fm
