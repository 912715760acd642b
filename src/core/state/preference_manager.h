#pragma once

#include <string>
#include <string_view>

#include "platform/base/launch_state.h"

namespace fm {

enum class ItemName;
enum class TutorialType;

/// The player's profile, one typed accessor to a setting. Its keys, types and defaults must never change, since
/// profiles of earlier runs hold them. A flag is set when its stored integer is exactly 1.
class PreferenceManager {
 public:
  PreferenceManager() = delete;

  // --- Economy ---

  static int currentBalance() { return GetCurrentBalance(); }
  static int GetCurrentBalance();
  static void SetCurrentBalance(int value);
  /// Negative to spend.
  static void AddCoins(int coins) { SetCurrentBalance(GetCurrentBalance() + coins); }
  static int CurrentStarsBalance();
  static void SetCurrentStarsBalance(int value);
  static void AddStars(int stars) { SetCurrentStarsBalance(CurrentStarsBalance() + stars); }
  /// Within 0..100000, whatever was stored.
  static int GetItemCount(ItemName item);
  static void SetItemCountInStock(ItemName item, int count);
  static bool HasItemInStock(ItemName item) { return GetItemCount(item) > 0; }
  /// Every player holds the unlimited energy.
  static bool IsUnlimitedEnergyFull() { return true; }
  static float Player_Energy();
  static void SetPlayer_Energy(float value);
  static std::string Last_Game_Close_Time();
  static void SetLast_Game_Close_Time(std::string value);
  static std::string Last_Game_Open_Time();
  static void SetLast_Game_Open_Time(std::string value);
  static int GetStunCounter();
  /// Also counts the stun gun's tutorial as shown.
  static void SetStunCounter(int value);
  static int GetInvisibleCounter();
  static void SetInvisibleCounter(int value);
  static bool getFreeCoinsReceived();
  static void setFreeCoinsReceived(int value);
  static int GetRadForUnlockLevel(int level);
  static void SetRadForUnlockLevel(int level, int value);
  /// -1 while the free spin is still there.
  static int GetSpinCount();
  /// Stores the count that follows `spins`, within 1..10.
  static void UpdateSpinCount(int spins);
  static std::string GetDailyRewardDateTime();
  static void SetDailyRewardDataTime(std::string value);
  static int GetLatestDailyRewardIndex();
  static void SetLatestDailyRewardIndex(int value);
  static int GetNextDayRewardWithVideo();
  static void SetNextDayRewardWithVideo(int value);

  // --- Progress ---

  /// The furthest level chosen or reached in the current episode.
  static int getCurrentLevel();
  static void setCurrentLevel(int value);
  static int getCurrentLevelEp1();
  /// The highest level of the current episode that may be played.
  static int getLevelLockingIndex();
  static void setLevelLockingIndex(int value);
  static int getLastPlayedEP();
  static void setLastPlayedEP(int value);
  /// `slot` is the level's number minus 1.
  static bool IsTutorialLevelPlayed(int slot);
  static void SetTutorialLevelPlayed(int slot);
  static bool GetEP3Downloaded();
  static void SetEP3Downloaded();
  static bool GetMultiplayerUnlocked();
  static void SetMultiplayerUnlocked();
  static bool GetMultiplayerPlayedFirstTime();
  static void SetMultiplayerPlayedFirstTime();
  static int getPlayedMultiplayer();
  /// Counts one more match.
  static void setPlayedMultiplayer();
  /// The tutorial matches always count as finished, whatever is stored.
  static int getIsTutorialLevelsWithBot() { return 3; }
  static void setIsTutorialLevelsWithBot(int value);
  static int GetCoinsGivenOnLevel();
  static void SetCoinsGivenOnLevel(int value);

  // --- Tutorials and things shown once ---

  static bool IsGivenTutorialPerformed(TutorialType type);
  static void SetGivenTutorialPerformed(TutorialType type);
  static bool IsEnergyTutorialPlayed();
  static void SetIsEnergyTutorialPlayed(bool value);
  static bool AllTutorialsPerformed();
  static void SetAllTutorialsPerformed(bool value);
  static int getKeyTutorialValue();
  static void setKeyTutorialValue(int value);
  /// Always 1 in a match and in episodes 3 and 4.
  static int getDoorUnlockTutorial();
  static void setDoorUnlockTutorial(int value);
  /// Always true in a match and in episode 3.
  static bool getStunGunTutorial();
  static void setStunGunTutorial();
  static int getForwardTutorialValue();
  static void setForwardTutorialValue(int value);
  static int getBackwardTutorialValue();
  static void setBackwardTutorialValue(int value);
  static int getRotateTutorialValue();
  static void setRotateTutorialValue(int value);
  static int getCollectTutorial();
  static void setCollectTutorial(int value);
  static int getHideTutorialPlayed();
  static void setHideTutorialPlayed(int value);
  static bool getHasRated();
  static void setHasRated();
  /// Markers that the caller names.
  static int GetFunctionStatus(std::string_view key);
  static void SetFunctionPerformed(std::string_view key, int value);
  static bool IsFunctionPerfomed(std::string_view key);
  static bool IsObjectCollected(const std::string& objectName);
  static void MarkObjectCollected(const std::string& objectName);

  // --- Consent, the first run and the teaser ---

  static bool GetIsPrivacyPolicyShown();
  static void SetIsPrivacyPolicyShown(int value);
  static bool GetIsPrivacyPolicyAccepted();
  static void SetIsPrivacyPolicyAccepted(int value);
  /// True until its setter has been called.
  static bool GetIsGamePlayedFirstTime();
  static void SetIsGamePlayedFirstTime();
  static int mainMenuCounter();
  /// Wraps into 0..2.
  static void SetMainMenuCounter(int value);
  static std::string GetDateTime();
  static void SetDataTime(std::string value);
  static bool GetTeaserModeFirstEntry();
  static void SetTeaserModeFirstEntry(int value);
  static int GetFreeTeaserModeTry();
  static void SetFreeTeaserModeTry(int value);

  // --- JSON documents; empty while nothing is stored ---

  static std::string GetDoorsUsedForPlayerEnterance();
  static void SetDoorsUsedForPlayerEnterance(std::string value);
  static std::string GetWindowsUsedForPlayerEnterance();
  static void SetWindowsUsedForPlayerEnterance(std::string value);
  static std::string GetTrackOfEnemyObservedItem();
  static void SetTrackOfEnemyObservedItem(std::string value);
  static std::string GetTrackOfLevelPlayIterations();
  static void SetTrackOfLevelPlayIterations(std::string value);
  static std::string GetTeaserPropsProgress();
  static void SetTeaserPropsProgress(std::string value);

  // --- In memory only ---

  static bool getLabColliderChecked() { return labColliderChecked; }
  static void setLabColliderChecked(bool checked) { labColliderChecked = checked; }
  static inline int& stunCounter = LaunchState(2);
  static inline bool& paintSpray = LaunchState(false);

 private:
  static inline bool& labColliderChecked = LaunchState(false);
};

}  // namespace fm
