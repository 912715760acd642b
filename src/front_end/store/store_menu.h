#pragma once

#include "front_end/store/menu_tab.h"
#include "platform/scene/component.h"

namespace fm {

class ScaleAnim;
class Text;

enum class ItemName;

/// The overlay through which the player tops up coins, stars and energy. It survives scene loads.
class StoreMenu : public Component {
 public:
  static void Describe(Type<StoreMenu>& type);
  static inline Ref<StoreMenu>& Instance = LaunchState<Ref<StoreMenu>>();
  static bool IsOpen() { return Instance && Instance->storeTabsMenu->IsActiveSelf(); }

  void ShowStoreMenu(MenuTab tab);
  void SpawnCoinsMenu() { ShowStoreMenu(MenuTab::NOT_ENOUGH_COINS_MENU); }
  /// Types a tutorial's message.
  void ShowStoreMessage(const std::string& text);
  void Toggle_TutorialBlock(bool blocked);
  /// Buys one piece. When the coins are short it says so, and gives false.
  bool PurchaseItemForStock(ItemName name);

  void OnCreated() override { Instance = this; }

  Ref<SceneObject> storeTabsMenu;
  Ref<SceneObject> tutorialInstructionBox;
  Ref<Text> tutorialText;
  std::vector<Ref<SceneObject>> tutorialBlockers;
  Ref<ScaleAnim> storePackageScale;
  MenuTab currentTab = MenuTab::NONE;
};

}  // namespace fm
