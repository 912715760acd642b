#include "front_end/store/store_menu.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/utility/utility_methods.h"
#include "front_end/widgets/scale_anim.h"
#include "interaction/inventory/inventory_list.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(StoreMenu);

void StoreMenu::Describe(Type<StoreMenu>& type) {
  type.Field("storeTabsMenu", &StoreMenu::storeTabsMenu).Required();
  type.Field("tutorialInstructionBox", &StoreMenu::tutorialInstructionBox);
  type.Field("tutorialText", &StoreMenu::tutorialText);
  type.Field("tutorialBlockers", &StoreMenu::tutorialBlockers);
  type.Field("storePackageScale", &StoreMenu::storePackageScale);
  type.Field("currentTab", &StoreMenu::currentTab);
  type.Action("ShowStoreMenu", &StoreMenu::ShowStoreMenu);
}

void StoreMenu::ShowStoreMenu(MenuTab tab) {
  Constant::LogDesignEvent("Store:Show");
  currentTab = tab;
  storeTabsMenu->SetActive(true);
}

void StoreMenu::ShowStoreMessage(const std::string& text) {
  Start(UtilityMethods::TypeProceduralText(tutorialText, text, 2));
}

void StoreMenu::Toggle_TutorialBlock(bool blocked) {
  for (const Ref<SceneObject>& blocker : tutorialBlockers) blocker->SetActive(blocked);
}

bool StoreMenu::PurchaseItemForStock(ItemName name) {
  const InventoryItem* item = InventoryList::instance->GetItem(name);
  if (!item) return false;
  if (PreferenceManager::GetCurrentBalance() < item->price) {
    SpawnCoinsMenu();
    return false;
  }
  PreferenceManager::AddCoins(-item->price);
  PreferenceManager::SetItemCountInStock(name, PreferenceManager::GetItemCount(name) + 1);
  return true;
}

}  // namespace fm
