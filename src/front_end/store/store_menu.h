#pragma once

#include "front_end/store/menu_tab.h"
#include "platform/scene/component.h"

namespace fm {

class ScaleAnim;
class Text;
enum class ItemName;

/// The overlay through which the player tops up coins, stars and energy. It survives scene loads. What it sells and
/// gives away is in store_menu_offers.cpp.
class StoreMenu : public Component {
 public:
  static void Describe(Type<StoreMenu>& type);
  static inline Ref<StoreMenu>& Instance = LaunchState<Ref<StoreMenu>>();
  static bool IsOpen() { return Instance && Instance->storeTabsMenu->IsActiveSelf(); }

  void ShowStoreMenu(MenuTab tab);
  void SpawnCoinsMenu() { ShowStoreMenu(MenuTab::NOT_ENOUGH_COINS_MENU); }
  /// Goes back to the energy page instead when it was there that the coins fell short.
  void HideStoreMenu();
  /// 0 coins, 1 stars, 2 energy.
  void TabBtnEvent(int i);
  void EnableNotEnoughCoinsPopup();
  void EnableNotEnoughStarsPopup();
  void ToggleEnergyTab(bool shown);
  void UpdateStats();

  /// Types a tutorial's message.
  void ShowStoreMessage(const std::string& text);
  void Toggle_TutorialBlock(bool blocked);

  /// Buys one piece. When the coins are short it says so, and gives false.
  virtual bool PurchaseItemForStock(ItemName name);
  /// Buys one piece and hands it to the player of the running level.
  virtual void PurchaseItemForUsage(ItemName name);
  /// Pack 0 is one drink, pack 1 ten.
  void BuyEnergyWithCoins(int pack);
  void BuyEnergyWithStars(int pack);
  /// For 0 coins, 1 a star, 2 a drink; anything else for the same as last time.
  void WatchVideoForFreeReward(int index);

  void OnCreated() override { Instance = this; }
  void OnStarted() override;
  /// The back key closes it, and goes no further.
  void OnFrame() override;

  Ref<SceneObject> storeTabsMenu, upperStripPanel, tabsPanel;
  Ref<SceneObject> coinsMenu, starsMenu, energyMenu, energyBtn;
  Ref<SceneObject> notEnoughCoinsPanel, notEnoughStarsPanel;
  Ref<Text> coinsText, starsText;
  Ref<SceneObject> tutorialInstructionBox;
  Ref<Text> tutorialText;
  std::vector<Ref<SceneObject>> TutorialBlock;
  Ref<ScaleAnim> storePackageScale;
  /// `NONE` while it is closed.
  MenuTab storeOpenedTab = MenuTab::NONE;

 private:
  void ShowOverlay();
  void ShowShortage(MenuTab tab, SceneObject& panel);
  void RewardAfterRad(MenuTab kind);
  void LogFreeReward(std::string_view outcome) const;

  MenuTab previousMenuTab = MenuTab::NONE;
  /// The page whose goods the next video pays.
  MenuTab freeItemOnRewardedVideo = MenuTab::COINS_MENU;
};

}  // namespace fm
