#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/launch_state.h"
#include "platform/content/asset_name.h"
#include "platform/scene/component.h"

namespace fm {

class Image;
class ScenePackageManager;
class Text;

/// Runs the menu scene: its screens and popups (main_menu.cpp), the way into the story's levels
/// (main_menu_episodes.cpp), and the paid entries to the teaser and the match (main_menu_entries.cpp).
class MainMenu : public Component {
 public:
  static void Describe(Type<MainMenu>& type);

  /// Episode 3's scene package can be loaded.
  static inline bool& isEpisode4Ready = LaunchState(false);

  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnFrame() override;

  // --- Screens and popups ---
  void updateCoinsValue();
  void OnSettingButtonPressed();
  void PrivacyPolicyButtonPressed();
  void PrivacyPolicyConfirmation();
  void PrivacyPolicyDecline();
  void RateUsButtonPressed();
  void StoreBtn();
  void StorePopUp();
  void ClosesStoreButton();
  void CloseGame();
  void ButtonSound();

  // --- Free coins for a video ---
  void EnableRadShowConfirmationPopUp();
  void GetFreeCoins();
  void OnShowRewardedVideo() { watchRewardedVideo(); }
  void watchRewardedVideo();
  void RewardUser() { UpdateCoins(); }
  void UpdateCoins();

  // --- The story ---
  void OnPlayButtonPressed();
  void LevelBackBtnPressed();
  void Episode1Tap();
  void Episode2Tap();
  void Episode3Tap();
  void Episode4Tap();
  void ShowLevelScreen();
  void OnBackBtnPress();
  /// Starts that level of the current episode, if it is open.
  void BtnPressed(int index);
  void GameplayAfterStoryBoard();
  void ShowDownloadingPanel();

  // --- The teaser and the match ---
  void TeaserModeButtonPressed();
  void LoadTeaserModeAfterRAd() { LoadTeaserScene(); }
  void LoadTeaserScene();
  void BuyCoinsForTeaserMode();
  void MultiPlayerButtonPressed();
  void CheckMultiplayerUnlocked();
  void NotEnoughCoinsCancelPressed();
  Routine CheckTeaserModeEntryMethod();
  /// Shows a fee leaving the purse, one coin a frame, and then the waiting screen. "Teaser" or "Multiplayer".
  Routine CoinsDeduction(std::string modeName);
  Routine InternetConnectionDoubleCheck();
  Routine checkInternetConnection(std::function<void(bool)> report);

  Ref<SceneObject> MenuFrontScreen;
  Ref<SceneObject> levelScreen;  // the carousel's
  Ref<SceneObject> LevelScreenEP1, LevelScreenEP2, LevelScreenEP3, LevelScreenEP4;
  Ref<SceneObject> ObjectiveScreen;
  Ref<SceneObject> waitingBG;
  Ref<SceneObject> StoryBoard;
  Ref<SceneObject> settingPopUp, gameClosePanel, PrivacyPolicyConfirmationPopUp;
  Ref<SceneObject> itemsStoreCanvas, storePopUp;
  Ref<SceneObject> RadConfirmationPopUp, VideoNotAvailablePopUp;
  Ref<Text> CoinsValueInMenu, CoinsValueInLevelSelection, StarValueInMenu, StarValueInLevelSelection;
  Ref<SceneObject> lockedStateImageEp2, lockedStateImageEp3, lockedStateImageEp4;
  Ref<ScenePackageManager> scenePackageManager;
  Ref<SceneObject> DwnObj;
  Ref<Image> progressBar;
  /// The highest level chosen during this visit.
  int CurrIndex = 0;

  Ref<Image> teaserModeBtn;
  Picture freePlay_Up, freePlay_P, payFee_Up, payFee_P;
  /// What the teaser costs just now: a video or the fee.
  Ref<SceneObject> freePlayTag, payFeeTag;
  /// The fee's sound is the source on the parent of the first of `CoinsForMultiplayer`.
  std::vector<Ref<SceneObject>> Coins, CoinsForMultiplayer;
  Ref<SceneObject> MultiplayerLockedSprite, MultiplayerUnlockEffects;
  Ref<SceneObject> FreeMultiplayerPopup, BuyCoinsPanel, paidTeaserModePopup;
  Ref<SceneObject> ErrorPanel;
  Ref<Text> errorText;
  bool MultiplayerAlreadyPressed = false;
  bool isInternetAvailable = false;

 private:
  static void DescribeEpisodes(Type<MainMenu>& type);
  static void DescribeEntries(Type<MainMenu>& type);

  void OnBackKey();
  void EnterEpisode(int episode);
  void ShowEpisodeLevels(bool shown);
  void ChooseLevel(int index);
  Routine AnimateDownload();
  void PlayFeeSound();
  void ReportNoInternet();
  /// A paid entry is under way, which nothing may repeat or overtake.
  bool IsLeaving() const { return MultiplayerAlreadyPressed || teaserPaid_; }

  bool teaserPaid_ = false;
  RoutineId countDown_{};
};

}  // namespace fm
