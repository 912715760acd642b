/*
 * Takes the player from the menu into the teaser or a match. The teaser costs a video if one is
 * ready and coins otherwise; its coins are taken at the tap, while a match only needs them in the
 * purse and merely shows them leaving. Once coins are committed, CoinsDeduction plays beside the
 * timer or routine that loads the scene, and IsLeaving turns further taps away. If the connection
 * check fails twice, ReportNoInternet puts the menu back as it was.
 */
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/menu/main_menu.h"
#include "front_end/store/store_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/services/connectivity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

void MainMenu::DescribeEntries(Type<MainMenu>& type) {
  type.Field("teaserModeBtn", &MainMenu::teaserModeBtn).Required();
  type.Field("freePlay_Up", &MainMenu::freePlay_Up).Required();
  type.Field("freePlay_P", &MainMenu::freePlay_P);
  type.Field("payFee_Up", &MainMenu::payFee_Up).Required();
  type.Field("payFee_P", &MainMenu::payFee_P);
  type.Field("freePlayTag", &MainMenu::freePlayTag).Required();
  type.Field("payFeeTag", &MainMenu::payFeeTag).Required();
  type.Field("Coins", &MainMenu::Coins);
  type.Field("CoinsForMultiplayer", &MainMenu::CoinsForMultiplayer);
  type.Field("MultiplayerLockedSprite", &MainMenu::MultiplayerLockedSprite).Required();
  type.Field("MultiplayerUnlockEffects", &MainMenu::MultiplayerUnlockEffects).Required();
  type.Field("FreeMultiplayerPopup", &MainMenu::FreeMultiplayerPopup);
  type.Field("BuyCoinsPanel", &MainMenu::BuyCoinsPanel);
  type.Field("paidTeaserModePopup", &MainMenu::paidTeaserModePopup);
  type.Field("ErrorPanel", &MainMenu::ErrorPanel).Required();
  type.Field("errorText", &MainMenu::errorText).Required();
  type.Field("MultiplayerAlreadyPressed", &MainMenu::MultiplayerAlreadyPressed);
  type.Field("isInternetAvailable", &MainMenu::isInternetAvailable);
  type.Action("TeaserModeButtonPressed", &MainMenu::TeaserModeButtonPressed);
  type.Action("BuyCoinsForTeaserMode", &MainMenu::BuyCoinsForTeaserMode);
  type.Action("MultiPlayerButtonPressed", &MainMenu::MultiPlayerButtonPressed);
  type.Action("NotEnoughCoinsCancelPressed", &MainMenu::NotEnoughCoinsCancelPressed);
}

// Polls twice a second, because a video can become available while the menu is open. Picture,
// pressed picture and tags all follow the same reading, so they agree about the price.
Routine MainMenu::CheckTeaserModeEntryMethod() {
  while (true) {
    const bool free = AdsManager::Instance()->IsRewardedAdLoaded;
    teaserModeBtn->picture = free ? freePlay_Up : payFee_Up;
    teaserModeBtn->pressedPicture = free ? freePlay_P : payFee_P;
    freePlayTag->SetActive(free);
    payFeeTag->SetActive(!free);
    co_await Seconds(0.5f);
  }
}

void MainMenu::TeaserModeButtonPressed() {
  if (IsLeaving()) return;
  Constant::LogDesignEvent("MainMenu:TeaserMode:Tap");
  // Asks again at the tap and does not go by the button's look, which may be half a second old. A
  // ready video wins even if the player could pay, and a balance equal to the fee is enough.
  if (AdsManager::Instance()->IsRewardedAdReady()) {
    Constant::teaserModeEnterance = Constant::EnterTeaserModeByRad;
    Constant::LogDesignEvent("MainMenu:TeaserMode:ShowRad");
    AdsHandler::Instance()->ShowRewardedVideo({this, &MainMenu::LoadTeaserModeAfterRAd});
  } else if (PreferenceManager::GetCurrentBalance() < Constant::TeaserModeFees) {
    Constant::LogDesignEvent("MainMenu:TeaserMode:PayFee:NotEnoughCoins:PopupShown");
    StoreMenu::Instance->ShowStoreMenu(MenuTab::NOT_ENOUGH_COINS_MENU);
  } else {
    // Raised before the fee is taken, so that another tap during the wait is stopped by IsLeaving
    // and cannot pay twice.
    teaserPaid_ = true;
    Constant::teaserModeEnterance = Constant::EnterTeaserModeByCoins;
    Constant::LogDesignEvent("MainMenu:TeaserMode:PayFee:Yes");
    PreferenceManager::AddCoins(-Constant::TeaserModeFees);
    Start(CoinsDeduction("Teaser"));
    // The load has its own timer and does not wait for the coins to finish. Whichever gets there
    // first raises the waiting screen, and the other finds it already up.
    Schedule(&MainMenu::LoadTeaserScene, 2);
  }
}

void MainMenu::LoadTeaserScene() {
  // Both ways into the teaser end here, so teaserModeEnterance must be set before either begins.
  // After a video, the next one is requested at once to replace it.
  if (Constant::teaserModeEnterance == Constant::EnterTeaserModeByRad) {
    Constant::LogDesignEvent("MainMenu:TeaserMode:RadDisplayed");
    Constant::LogDesignEvent("MainMenu:TeaserMode:Rad:Request");
    AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
    Constant::LogDesignEvent("MainMenu:TeaserMode:LoadTeaserScene:ByRad");
  } else {
    Constant::LogDesignEvent("MainMenu:TeaserMode:LoadTeaserScene:ByCoins");
  }
  waitingBG->SetActive(true);
  Scenes().LoadInBackground(Constant::SCENE::GAMEPLAY_TEASERMODE);
}

void MainMenu::BuyCoinsForTeaserMode() {
  Constant::LogDesignEvent("MainMenu:TeaserMode:PayFee:NotEnoughCoins:BuyCoinsForTeaserMode");
  if (paidTeaserModePopup) paidTeaserModePopup->SetActive(false);
}

Routine MainMenu::CoinsDeduction(std::string modeName) {
  const bool teaser = modeName == "Teaser";
  if (teaser || modeName == "Multiplayer") {
    // The teaser's fee is paid already; the match's only once an opponent is found.
    const int fee = teaser ? Constant::TeaserModeFees : Constant::MultiplayerFees;
    // Gives the figure from before the payment in both cases. Say the fee is 50 and the purse held
    // 200: for the teaser 150 is stored and 50 is added back, for a match 200 is still stored.
    // Either way the text runs from 199 down to 150.
    const int before = PreferenceManager::currentBalance() + (teaser ? fee : 0);
    // The teaser's sound plays once for the whole fee; a match plays it anew for each coin in the
    // list.
    if (teaser) PlayFeeSound();
    for (const Ref<SceneObject>& coin : teaser ? Coins : CoinsForMultiplayer) {
      if (!coin) continue;
      if (!teaser) PlayFeeSound();
      coin->SetActive(true);
      co_await NextFrame();
    }
    // One coin a frame means that a fee of 50 takes 50 frames, so the length depends on the frame
    // rate. Only the text changes here, never the balance.
    for (int paid = 1; paid <= fee; ++paid) {
      if (CoinsValueInMenu) CoinsValueInMenu->text = std::to_string(before - paid);
      co_await NextFrame();
    }
  }
  // A mode name other than the two known ones skips the animation and comes straight here.
  waitingBG->SetActive(true);
}

void MainMenu::PlayFeeSound() {
  // The teaser uses this source too, so an empty list or a null first entry silences both modes.
  if (CoinsForMultiplayer.empty() || !CoinsForMultiplayer[0]) return;
  if (auto* source = CoinsForMultiplayer[0]->Parent()->Get<AudioSource>()) source->Play();
}

void MainMenu::CheckMultiplayerUnlocked() {
  if (!PreferenceManager::GetMultiplayerUnlocked()) return;
  MultiplayerLockedSprite->SetActive(false);
  // This runs on every enable and again when the level that opens matches is unlocked. The flag is
  // written on the first pass, so the effects are switched on once and later calls end here.
  if (PreferenceManager::GetMultiplayerPlayedFirstTime()) return;
  PreferenceManager::SetMultiplayerPlayedFirstTime();
  MultiplayerUnlockEffects->SetActive(true);
}

void MainMenu::MultiPlayerButtonPressed() {
  if (!PreferenceManager::GetMultiplayerUnlocked() || IsLeaving()) return;
  MultiplayerUnlockEffects->SetActive(false);
  Constant::LogDesignEvent(fmt::format("Menu:Multiplayer:Tap:{}", PreferenceManager::getCurrentLevelEp1()));
  if (PreferenceManager::currentBalance() >= Constant::MultiplayerFees) {
    MultiplayerAlreadyPressed = true;
    // The count and the connection check run side by side. The id is kept so that ReportNoInternet
    // can stop the count if the check fails first.
    countDown_ = Start(CoinsDeduction("Multiplayer"));
    Start(InternetConnectionDoubleCheck());
    return;
  }
  Constant::LogDesignEvent("Menu:Multiplayer:UserHasLessCoins");
  if (AdsManager::Instance()->IsRewardedAdLoaded && FreeMultiplayerPopup) FreeMultiplayerPopup->SetActive(true);
  if (const int matches = PreferenceManager::getPlayedMultiplayer(); matches > 0) {
    Constant::LogDesignEvent(fmt::format("Menu:Multiplayer:DeniedDueToCoins:{}", matches));
  }
}

void MainMenu::NotEnoughCoinsCancelPressed() {
  if (BuyCoinsPanel) BuyCoinsPanel->SetActive(false);
  Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:Cancel");
}

Routine MainMenu::checkInternetConnection(std::function<void(bool)> report) { return CheckInternet(std::move(report)); }

Routine MainMenu::InternetConnectionDoubleCheck() {
  // Both tries report into the same member, which is read right after each wait. The check must
  // therefore have called its report by the time it finishes.
  const std::function<void(bool)> keep = [this](bool online) { isInternetAvailable = online; };
  co_await checkInternetConnection(keep);
  // A single failure is not final: the second try runs only after the first has failed, and only
  // two failures give up the match.
  if (!isInternetAvailable) co_await checkInternetConnection(keep);
  if (!isInternetAvailable) co_return ReportNoInternet();
  // Set only once the connection is confirmed, so a failed try leaves the menu's single type in
  // place, and before the load, so the new scene starts with multi.
  CentralVariables::GAME_TYPE = gType::multi;
  Constant::LogDesignEvent("Menu:Multiplayer:LoadScene");
  waitingBG->SetActive(true);
  Scenes().Load(Constant::SCENE::GAME_PLAY);
}

void MainMenu::ReportNoInternet() {
  StopRoutine(countDown_);  // on a slow device it would still raise the waiting screen
  errorText->text = "Internet Not Available";
  waitingBG->SetActive(false);
  MultiplayerAlreadyPressed = false;
  // The count may have stopped partway, say at 170 of 200. No coins were taken, so writing the
  // stored balance again is all that is needed to show 200. The count has to be stopped before
  // this, or it would lower the figure again.
  updateCoinsValue();
  Constant::LogDesignEvent("Menu:Multiplayer:InternetNotAvailable");
  ErrorPanel->SetActive(true);
}

}  // namespace fm
