/*
 * Sells packs of stun-gun charges and invisibility uses for coins, and gives coins for a rewarded
 * video. A purchase pays through Balances, adds the pack to the counters in PreferenceManager,
 * rewrites the charge label and then raises onStorePurchase. A video reward raises the same
 * signal, so listeners hear of either change in coins.
 */
#include "front_end/store/store_script.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/store/balances.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(StoreScript);

void StorePack::Describe(Type<StorePack>& type) {
  // The price is bounded at zero because SpendCoins negates it: with a balance of 0, a price of
  // -50 would pass the check and add 50 coins.
  type.Field("Price", &StorePack::Price).AtLeast(0);
  type.Field("Stungun", &StorePack::Stungun).AtLeast(0);
  type.Field("Stealth", &StorePack::Stealth).AtLeast(0);
}

void StoreScript::Describe(Type<StoreScript>& type) {
  type.Field("VGPPacks", &StoreScript::VGPPacks);
  type.Field("BuyCoinsPanel", &StoreScript::BuyCoinsPanel).Required();
  type.Field("stunGunText", &StoreScript::stunGunText).Required();
  type.Field("onStorePurchase", &StoreScript::onStorePurchase);
  type.Action("OnStoreButtonPressed", &StoreScript::OnStoreButtonPressed);
  type.Action("watchRewardedVideo", &StoreScript::watchRewardedVideo);
  type.Action("CloseStorePanel", &StoreScript::CloseStorePanel);
}

void StoreScript::ShowCharges() { stunGunText->text = std::to_string(PreferenceManager::GetStunCounter()); }

void StoreScript::OnStoreButtonPressed(int pType) {
  // The index must lie within VGPPacks, as at() throws otherwise. This happens before any coins
  // are taken.
  const StorePack& pack = VGPPacks.at(pType);
  if (!Balances::SpendCoins(pack.Price)) {
    Log::Write("LESSER");
    Object().SetActive(false);
    return BuyCoinsPanel->SetActive(true);
  }
  Log::Write("DONE");
  PreferenceManager::SetStunCounter(PreferenceManager::GetStunCounter() + pack.Stungun);
  PreferenceManager::SetInvisibleCounter(PreferenceManager::GetInvisibleCounter() + pack.Stealth);
  ShowCharges();
  onStorePurchase.Raise();
}

void StoreScript::watchRewardedVideo() { AdsHandler::Instance()->ShowRewardedVideo({this, &StoreScript::RewardUser}); }

void StoreScript::RewardUser() {
  PreferenceManager::AddCoins(Constant::RewardedforVid);
  onStorePurchase.Raise();
}

void StoreScript::CloseStorePanel() {
  // Time is set running again before the panel goes, and this happens even when no object carries
  // the tag.
  Clock().SetScale(1);
  if (SceneObject* store = Scenes().FindByTag("Store")) store->Destroy();
}

}  // namespace fm
