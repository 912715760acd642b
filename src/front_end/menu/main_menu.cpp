/*
 * Handles the menu's popups, its back key and its balance figures, and grants coins for a watched
 * video. OnEnabled readies the match entry, while OnStarted asks for a video, fills in the figures
 * and starts the routine that keeps the teaser button up to date. Balances live in
 * PreferenceManager, and the texts are only copies that updateCoinsValue rewrites. A video's
 * reward comes back through RewardUser, which leads to UpdateCoins.
 */
#include "front_end/menu/main_menu.h"

#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/menu/scene_package_manager.h"
#include "front_end/store/store_menu.h"
#include "front_end/widgets/page_link.h"
#include "front_end/widgets/toast.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/scene/engine.h"
#include "platform/services/addresses.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

// A null screen counts as not shown, which lets OnBackKey ask about itemsStoreCanvas, a field the
// scene may leave empty.
bool IsShown(const SceneObject* screen) { return screen && screen->IsActiveSelf(); }

// The four balance texts are optional in Describe, so a missing one is passed over here and
// callers need no test of their own.
void Write(Text* text, int figure) {
  if (text) text->text = std::to_string(figure);
}

}  // namespace

REGISTER_COMPONENT(MainMenu);

void MainMenu::Describe(Type<MainMenu>& type) {
  type.Field("MenuFrontScreen", &MainMenu::MenuFrontScreen).Required();
  type.Field("waitingBG", &MainMenu::waitingBG).Required();
  type.Field("settingPopUp", &MainMenu::settingPopUp).Required();
  type.Field("gameClosePanel", &MainMenu::gameClosePanel).Required();
  type.Field("PrivacyPolicyConfirmationPopUp", &MainMenu::PrivacyPolicyConfirmationPopUp).Required();
  type.Field("itemsStoreCanvas", &MainMenu::itemsStoreCanvas);
  type.Field("storePopUp", &MainMenu::storePopUp);
  type.Field("RadConfirmationPopUp", &MainMenu::RadConfirmationPopUp).Required();
  type.Field("VideoNotAvailablePopUp", &MainMenu::VideoNotAvailablePopUp).Required();
  type.Field("CoinsValueInMenu", &MainMenu::CoinsValueInMenu);
  type.Field("CoinsValueInLevelSelection", &MainMenu::CoinsValueInLevelSelection);
  type.Field("StarValueInMenu", &MainMenu::StarValueInMenu);
  type.Field("StarValueInLevelSelection", &MainMenu::StarValueInLevelSelection);
  type.Action("updateCoinsValue", &MainMenu::updateCoinsValue);
  type.Action("OnSettingButtonPressed", &MainMenu::OnSettingButtonPressed);
  type.Action("PrivacyPolicyButtonPressed", &MainMenu::PrivacyPolicyButtonPressed);
  type.Action("PrivacyPolicyConfirmation", &MainMenu::PrivacyPolicyConfirmation);
  type.Action("PrivacyPolicyDecline", &MainMenu::PrivacyPolicyDecline);
  type.Action("RateUsButtonPressed", &MainMenu::RateUsButtonPressed);
  type.Action("StoreBtn", &MainMenu::StoreBtn);
  type.Action("StorePopUp", &MainMenu::StorePopUp);
  type.Action("ClosesStoreButton", &MainMenu::ClosesStoreButton);
  type.Action("CloseGame", &MainMenu::CloseGame);
  type.Action("ButtonSound", &MainMenu::ButtonSound);
  type.Action("EnableRadShowConfirmationPopUp", &MainMenu::EnableRadShowConfirmationPopUp);
  type.Action("GetFreeCoins", &MainMenu::GetFreeCoins);
  type.Action("OnShowRewardedVideo", &MainMenu::OnShowRewardedVideo);
  type.Action("watchRewardedVideo", &MainMenu::watchRewardedVideo);
  DescribeEpisodes(type);
  DescribeEntries(type);
}

void MainMenu::OnCreated() {
  if (PreferenceManager::GetIsGamePlayedFirstTime()) StoryBoard->SetActive(true);
}

void MainMenu::OnEnabled() {
  // IsLeaving reads this flag, so one left set from an earlier match entry would make both paid
  // entries refuse every tap.
  MultiplayerAlreadyPressed = false;
  CheckMultiplayerUnlocked();
}

void MainMenu::OnStarted() {
  // A video is asked for early because both the teaser's price and the free coins popup depend on
  // one being loaded.
  AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  for (SceneObject* lock : {lockedStateImageEp3, lockedStateImageEp4, lockedStateImageEp2}) {
    if (lock) lock->SetActive(false);
  }
  AdsHandler::Instance()->CloseMenuAd();
  Constant::LogDesignEvent("MainMenu");
  updateCoinsValue();
  // InternetConnectionDoubleCheck sets the type to multi before it loads a match. Without this
  // line that value would still stand when the player is back in the menu.
  CentralVariables::GAME_TYPE = gType::single;
  if (PreferenceManager::GetEP3Downloaded()) scenePackageManager->Schedule(&ScenePackageManager::DownloadScene, 2);
  // The routine loops without an end of its own, so it is started once here and not on each
  // enable, which could leave several running side by side.
  Start(CheckTeaserModeEntryMethod());
}

void MainMenu::OnFrame() {
  if (Input().WasBackPressed()) OnBackKey();
}

// One press closes one layer. The order of the tests is the priority: the level list first, then
// the items store, then the settings, and the quit prompt only when none of them applies.
void MainMenu::OnBackKey() {
  if (IsShown(LevelScreenEP1) && !StoreMenu::IsOpen()) {
    MenuFrontScreen->SetActive(true);
    LevelScreenEP1->SetActive(false);
  } else if (IsShown(itemsStoreCanvas) && !StoreMenu::IsOpen()) {
    itemsStoreCanvas->SetActive(false);
  } else if (IsShown(settingPopUp)) {
    settingPopUp->SetActive(false);
  } else {
    // This toggles, so a second press takes the quit prompt away again.
    gameClosePanel->SetActive(!IsShown(gameClosePanel));
  }
}

// Reads both balances afresh, so a caller must store its change first. It also overwrites whatever
// figure CoinsDeduction has counted down to, which ReportNoInternet relies on.
void MainMenu::updateCoinsValue() {
  Write(CoinsValueInLevelSelection, PreferenceManager::currentBalance());
  Write(CoinsValueInMenu, PreferenceManager::currentBalance());
  Write(StarValueInMenu, PreferenceManager::CurrentStarsBalance());
  Write(StarValueInLevelSelection, PreferenceManager::CurrentStarsBalance());
}

void MainMenu::OnSettingButtonPressed() {
  SoundManager::Click();
  settingPopUp->SetActive(true);
  Constant::LogDesignEvent("MainMenu:SettingPopup:Show");
}

// Only raises the question. The page itself is opened by PrivacyPolicyConfirmation, once the
// player agrees.
void MainMenu::PrivacyPolicyButtonPressed() {
  SoundManager::Click();
  Constant::LogDesignEvent("MainMenu:PrivacyPolicyPressed");
  PrivacyPolicyConfirmationPopUp->SetActive(true);
}

void MainMenu::PrivacyPolicyConfirmation() {
  SoundManager::Click();
  Constant::LogDesignEvent("MainMenu:PrivacyPolicyOkPressed");
  OpenPage(Addresses::Get().privacyPolicy);
}

void MainMenu::PrivacyPolicyDecline() {
  SoundManager::Click();
  Constant::LogDesignEvent("MainMenu:PrivacyPolicyNoPressed");
}

void MainMenu::RateUsButtonPressed() { OpenPage(Addresses::Get().StorePage()); }

void MainMenu::StoreBtn() {
  Constant::LogDesignEvent("Menu:InventoryTap");
  SoundManager::Click();
}

void MainMenu::StorePopUp() { storePopUp->SetActive(true); }

void MainMenu::ClosesStoreButton() { storePopUp->SetActive(false); }

void MainMenu::CloseGame() { Use<Engine>().RequestQuit(); }

void MainMenu::ButtonSound() { SoundManager::Click(); }

// Offers the video only if one is loaded. Otherwise the player is told so and a new one is
// requested, so that a later tap can succeed.
void MainMenu::EnableRadShowConfirmationPopUp() {
  if (AdsManager::Instance()->IsRewardedAdLoaded) return RadConfirmationPopUp->SetActive(true);
  Constant::LogDesignEvent("Menu:GetFreeCoins:VideoNotAvailable");
  VideoNotAvailablePopUp->SetActive(true);
  AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
}

void MainMenu::GetFreeCoins() {
  Constant::LogDesignEvent("Menu:GetFreeCoins:Tap");
  watchRewardedVideo();
}

// GetFreeCoins and OnShowRewardedVideo both come through here. No coins are added at the tap:
// RewardUser is handed over as the callback, and the grant is made there.
void MainMenu::watchRewardedVideo() { AdsHandler::Instance()->ShowRewardedVideo({this, &MainMenu::RewardUser}); }

void MainMenu::UpdateCoins() {
  Constant::LogDesignEvent("Menu:NotEnoughCoins:FreeCoinsReceived");
  // The video just shown may have been the only one, so another is requested unless one is ready.
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  PreferenceManager::AddCoins(Constant::RewardedforVid);
  PreferenceManager::setFreeCoinsReceived(1);
  // Has to follow AddCoins, or the menu would go on showing the balance from before the reward.
  updateCoinsValue();
  Toast::Show(fmt::format("You got {} free coins!", Constant::RewardedforVid), 1.5f);
}

}  // namespace fm
