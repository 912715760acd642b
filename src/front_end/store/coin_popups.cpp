/*
 * Runs the popups that meet a player who is short of coins: some trade a rewarded video for a
 * match entry or for coins, others just notify or lead to the store. A button action reaches
 * watchRewardedVideo, which hands AdsHandler two callbacks, and the outcome comes back through the
 * virtual RewardUser or OnRewardMissed. The two menu offers reward by starting a multiplayer match
 * through EnterMatchByVideo, while the one used during play adds coins and loads no scene.
 */
#include "front_end/store/coin_popups.h"

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/menu/main_menu.h"
#include "front_end/store/balances.h"
#include "front_end/store/store_menu.h"
#include "platform/platform.h"

namespace fm {

namespace {

bool IsVideoReady() { return AdsManager::Instance()->IsRewardedAdLoaded; }

// The match type and the flag are set before the scene is loaded, so that they are in place when
// it starts. The flag goes up when the balance is below the fee; a balance equal to the fee leaves
// it as it was.
void EnterMatchByVideo() {
  CentralVariables::GAME_TYPE = gType::multi;
  if (PreferenceManager::GetCurrentBalance() < Constant::MultiplayerFees) {
    CentralVariables::WatchRewardedVideoToPlay = true;
  }
  Scenes().Load(Constant::SCENE::GAME_PLAY);
  // The video just watched is used up, so another is requested for the next offer.
  AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
}

}  // namespace

REGISTER_COMPONENT(FreeMultiplayerEntryHandler);
REGISTER_COMPONENT(GetCoinsPopup);
REGISTER_COMPONENT(GetFreeCoins);
REGISTER_COMPONENT(GetCoinsPopup_Stungun);
REGISTER_COMPONENT(BuyMoreCoins);

void VideoOfferPopup::Describe(Type<VideoOfferPopup>& type) {
  type.Field("VideoNotAvailablePopUp", &VideoOfferPopup::VideoNotAvailablePopUp).Required();
  type.Action("watchRewardedVideo", &VideoOfferPopup::watchRewardedVideo);
}

// The member pointers name the base's virtual methods, so each call lands in the derived popup's
// override. A popup that does not override OnRewardMissed gets the base's empty one.
void VideoOfferPopup::watchRewardedVideo() {
  AdsHandler::Instance()->ShowRewardedVideo({this, &VideoOfferPopup::RewardUser},
                                            {this, &VideoOfferPopup::OnRewardMissed});
}

void FreeMultiplayerEntryHandler::Describe(Type<FreeMultiplayerEntryHandler>& type) {
  type.Base<VideoOfferPopup>();
  type.Field("mMainMenu", &FreeMultiplayerEntryHandler::mMainMenu).Required();
  type.Action("FreeMultiplayerEntryPressed", &FreeMultiplayerEntryHandler::FreeMultiplayerEntryPressed);
  type.Action("ClosePressed", &FreeMultiplayerEntryHandler::ClosePressed);
}

void FreeMultiplayerEntryHandler::OnEnabled() {
  Constant::LogDesignEvent("Menu:Multiplayer:FreeEntryMultiplayer:Show");
}

void FreeMultiplayerEntryHandler::FreeMultiplayerEntryPressed() {
  if (!IsVideoReady()) {
    VideoNotAvailablePopUp->SetActive(true);
    return ClosePressed();
  }
  Constant::LogDesignEvent("Menu:Multiplayer:FreeEntryMultiplayer:GetFreeEntry");
  mMainMenu->waitingBG->SetActive(true);  // first, since a video can fail at once
  watchRewardedVideo();
}

void FreeMultiplayerEntryHandler::ClosePressed() {
  Object().SetActive(false);
  Constant::LogDesignEvent("Menu:Multiplayer:FreeEntryMultiplayer:Cancel");
}

// On success waitingBG is left up, since the match scene is about to replace the menu;
// OnRewardMissed is what takes it down.
void FreeMultiplayerEntryHandler::RewardUser() {
  Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:WatchedrAd");
  Constant::LogDesignEvent("Menu:Multiplayer:FreeEntryMultiplayer:ReceivedFreeEntry");
  Constant::LogDesignEvent("Menu:Multiplayer:FreeEntryMultiplayer:LoadScene");
  EnterMatchByVideo();
}

void FreeMultiplayerEntryHandler::OnRewardMissed() { mMainMenu->waitingBG->SetActive(false); }

void GetCoinsPopup::Describe(Type<GetCoinsPopup>& type) {
  type.Base<VideoOfferPopup>();
  type.Field("mMainMenu", &GetCoinsPopup::mMainMenu).Required();
  type.Action("OnShowVideoPressed", &GetCoinsPopup::OnShowVideoPressed);
}

void GetCoinsPopup::OnEnabled() { Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:Show"); }

void GetCoinsPopup::OnShowVideoPressed() {
  Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:FreeCoins");
  if (!IsVideoReady()) {
    Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:VideoNotAvailable");
    VideoNotAvailablePopUp->SetActive(true);
  }
  watchRewardedVideo();
}

// waitingBG comes up here, after the video has paid out, so a missed video leaves nothing to take
// down and this popup needs no OnRewardMissed.
void GetCoinsPopup::RewardUser() {
  Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:WatchedrAd");
  mMainMenu->waitingBG->SetActive(true);
  Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:GotFreeEntery");
  Constant::LogDesignEvent("Menu:Multiplayer:LoadScene");
  EnterMatchByVideo();
  mMainMenu->updateCoinsValue();
}

void GetFreeCoins::Describe(Type<GetFreeCoins>& type) {
  type.Base<VideoOfferPopup>();
  type.Action("OnShowVideoPressed", &GetFreeCoins::OnShowVideoPressed);
}

void GetFreeCoins::OnShowVideoPressed() {
  Constant::LogDesignEvent("Gameplay:Multiplayer:NotEnoughCoins:FreeCoins");
  if (IsVideoReady()) return watchRewardedVideo();
  Constant::LogDesignEvent("Gameplay:Multiplayer:NotEnoughCoins:VideoNotAvailable");
  VideoNotAvailablePopUp->SetActive(true);
}

void GetFreeCoins::RewardUser() {
  Constant::LogDesignEvent("Gameplay:Multiplayer:NotEnoughCoins:FreeCoinsReceived");
  // The coins are stored before Refresh, which makes the screens show the balance as it stands at
  // that moment.
  PreferenceManager::AddCoins(Constant::RewardedforVid);
  PreferenceManager::setFreeCoinsReceived(1);
  Balances::Refresh();
}

void GetCoinsPopup_Stungun::Describe(Type<GetCoinsPopup_Stungun>& type) {
  type.Action("OnOkPressed", &GetCoinsPopup_Stungun::OnOkPressed);
}

void GetCoinsPopup_Stungun::OnEnabled() { Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins_StorePanel:Show"); }

void GetCoinsPopup_Stungun::OnOkPressed() {
  Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins_StorePanel:Ok");
  Object().SetActive(false);
}

void BuyMoreCoins::Describe(Type<BuyMoreCoins>& type) {
  type.Action("ShowStore", &BuyMoreCoins::ShowStore);
  type.Action("Ok_Btn", &BuyMoreCoins::Ok_Btn);
}

// The store is opened first because Ok_Btn destroys this panel. Code that still uses the panel
// must not be added after that call.
void BuyMoreCoins::ShowStore() {
  StoreMenu::Instance->ShowStoreMenu(MenuTab::COINS_MENU);
  Ok_Btn();
}

}  // namespace fm
