/*
 * Sells and gives away the store's goods: stock items for coins, energy drinks for coins or stars,
 * and one free reward per watched video. Each purchase pays through Balances first and hands over
 * goods after the payment has gone through; a short balance leads to the matching shortage panel
 * instead. Drink purchases and video rewards finish with UpdateStats, so the labels show what was
 * stored.
 */
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/store/balances.h"
#include "front_end/store/store_menu.h"
#include "front_end/widgets/toast.h"
#include "interaction/inventory/inventory_list.h"
#include "interaction/inventory/inventory_manager.h"
#include "platform/platform.h"

namespace fm {

namespace {

struct DrinkPack {
  int drinks, coins, stars;
};

constexpr std::array<DrinkPack, 2> kDrinkPacks{{{1, 100, 75}, {10, 500, 500}}};
constexpr float kToastSeconds = 1.5f;

// Gives null for an index outside the table, and callers then leave without charging. Index 1 is
// the ten-drink pack at 500 coins or 500 stars.
const DrinkPack* PackAt(int index) {
  return index >= 0 && index < std::ssize(kDrinkPacks) ? &kDrinkPacks[index] : nullptr;
}

void GiveDrinks(int count) {
  Balances::AddToStock(ItemName::ENERGY_DRINK, count);
  Toast::Show(fmt::format("恭喜获得{}瓶能量饮料", count), kToastSeconds);
}

/// The page that offers the same goods.
MenuTab PageFor(MenuTab tab) {
  if (tab == MenuTab::NOT_ENOUGH_COINS_MENU) return MenuTab::COINS_MENU;
  return tab == MenuTab::NOT_ENOUGH_STARS_MENU ? MenuTab::STARS_MENU : tab;
}

}  // namespace

bool StoreMenu::PurchaseItemForStock(ItemName name) {
  const InventoryItem* item = InventoryList::instance->GetItem(name);
  // An unknown item is turned away before any coins are taken.
  if (!item) return false;
  if (!Balances::SpendCoins(item->price)) {
    SpawnCoinsMenu();
    return false;
  }
  Balances::AddToStock(name, 1);
  return true;
}

void StoreMenu::PurchaseItemForUsage(ItemName name) {
  if (PurchaseItemForStock(name)) GameManager::Instance->inventoryManager->GetItemFromStock(name);
}

void StoreMenu::BuyEnergyWithCoins(int pack) {
  SoundManager::Click();
  const DrinkPack* offer = PackAt(pack);
  if (!offer) return;
  if (!Balances::SpendCoins(offer->coins)) return EnableNotEnoughCoinsPopup();
  // During the store tutorial the single drink has been paid for like any other, but the
  // tutorial's handler takes over in place of GiveDrinks and its toast.
  if (pack == 0 && TutorialsHandler::Current() == TutorialType::STORE_TUTORIAL) {
    TutorialsHandler::instance->EnergyStoreTutorialHandling();
  } else {
    GiveDrinks(offer->drinks);
  }
  UpdateStats();
}

void StoreMenu::BuyEnergyWithStars(int pack) {
  SoundManager::Click();
  const DrinkPack* offer = PackAt(pack);
  if (!offer) return;
  if (!Balances::SpendStars(offer->stars)) return EnableNotEnoughStarsPopup();
  GiveDrinks(offer->drinks);
  UpdateStats();
}

void StoreMenu::WatchVideoForFreeReward(int index) {
  // Index 2 selects ENERGY_MENU. Index 7 matches no page, so value_or keeps the previous choice,
  // which is COINS_MENU until one has been made.
  freeItemOnRewardedVideo = PageAt(index).value_or(freeItemOnRewardedVideo);
  if (!AdsManager::Instance()->IsRewardedAdReady()) {
    LogFreeReward("rAdNotAvailable");
    return Toast::Show("Rewarded video is not loaded.", kToastSeconds);
  }
  LogFreeReward("DisplayRad");
  // The kind is copied into the callback, so a later call that changes freeItemOnRewardedVideo
  // cannot alter what this video pays.
  AdsHandler::Instance()->ShowRewardedVideo({this, [this, kind = freeItemOnRewardedVideo] { RewardAfterRad(kind); }});
}

void StoreMenu::RewardAfterRad(MenuTab kind) {
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadRewardedVideo();
  if (kind == MenuTab::ENERGY_MENU) {
    GiveDrinks(1);
  } else if (kind == MenuTab::STARS_MENU) {
    PreferenceManager::AddStars(Constant::Rewarded_StarforVid);
    Toast::Show(fmt::format("恭喜获得{}颗星星", Constant::Rewarded_StarforVid), kToastSeconds);
  } else {
    PreferenceManager::AddCoins(Constant::RewardedforVid);
    Toast::Show(fmt::format("恭喜获得{}金币", Constant::RewardedforVid), kToastSeconds);
  }
  // The outcome is logged when the player is still where the reward belongs. A coin reward counts
  // on the coins page and on the coin shortage panel, since PageFor maps both to COINS_MENU; on
  // the stars page it is not logged.
  if (PageFor(storeOpenedTab) == kind) LogFreeReward("rAdDisplayed");
  UpdateStats();
}

void StoreMenu::LogFreeReward(std::string_view outcome) const {
  // In the order of `MenuTab`.
  constexpr std::array kPlaces = {
      "", "Store:CoinsTab", "Store:StarTab", "Store:EnergyTab", "NotEnoughCoins", "NotEnoughStars"};
  // A closed store has no place name to log. With the energy page open and outcome "DisplayRad"
  // the event reads "Store:EnergyTab:Free:DisplayRad".
  if (storeOpenedTab == MenuTab::NONE) return;
  Constant::LogDesignEvent(fmt::format("{}:Free:{}", kPlaces.at(static_cast<size_t>(storeOpenedTab)), outcome));
}

}  // namespace fm
