/*
 * Turns typed reads and writes of the player's profile into string-keyed entries of the store
 * behind Stored(). Amounts that pass through Within are clamped when read, not when written, so an
 * out-of-range number may sit in the store while callers get a bounded one. Some keys are built
 * from Constant::CurrEP and Constant::CurrLevel at the moment of the call, so these must be set
 * before the accessor runs. Two tutorial getters also let the game type and the episode override
 * what is stored.
 */
#include "core/state/preference_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/tutorials/tutorial_type.h"
#include "interaction/items/item_name.h"
#include "platform/base/log.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"

namespace fm {
namespace {

// Upper bound for counters and level numbers; a stored 250000 reads as 100000.
constexpr int kLargestCount = 100000;
// Leaves headroom in a 32-bit int: AddCoins and AddStars add to the clamped value, so up to
// 1147483647 more fits before overflow.
constexpr int kLargestBalance = 1000000000;

// Compares with 1 instead of testing for non-zero, so a stored 2 reads as false. A fallback of 1
// makes an unset flag read as true.
bool Flag(std::string_view key, int fallback = 0) { return Stored().GetInt(key, fallback) == 1; }
/// A number that the game computes with, held to where that is safe whatever was stored.
int Within(int least, int most, std::string_view key, int fallback = 0) {
  // The fallback is clamped too, so it must lie within the range to come back unchanged.
  // std::clamp needs least <= most.
  return std::clamp(Stored().GetInt(key, fallback), least, most);
}
// Negative numbers read as 0. An overspent item stored as -3 therefore counts as none in stock.
int Count(std::string_view key, int fallback = 0) { return Within(0, kLargestCount, key, fallback); }
// Levels start at 1, so a stored 0 or a missing entry both read as level 1.
int LevelNumber(std::string_view key) { return Within(1, kLargestCount, key, 1); }
// Read afresh on each call, so the tutorial getters below change their answer as soon as the game
// type does.
bool InMatch() { return CentralVariables::GAME_TYPE == gType::multi; }

// Appends the number without a separator: "Level" and 2 give "Level2".
std::string Numbered(std::string_view word, int number) { return fmt::format("{}{}", word, number); }
// The item's name is part of the stored key, so changing what NameOf returns for an item would
// orphan its saved stock.
std::string StockKey(ItemName item) { return NameOf(item) + ":itemCount"; }
// Episode 2, level 7 gives "2Level7coins". Both numbers are needed, since level numbers repeat
// between episodes.
std::string LevelCoinsKey() { return fmt::format("{}Level{}coins", Constant::CurrEP, Constant::CurrLevel); }

}  // namespace

// AddCoins builds on this clamped read. With 50 coins, adding -80 stores -30, which reads back as
// 0, and the next addition starts from 0.
int PreferenceManager::GetCurrentBalance() { return Within(0, kLargestBalance, "CURRENTBALANCE"); }
void PreferenceManager::SetCurrentBalance(int value) { Stored().SetInt("CURRENTBALANCE", value); }

int PreferenceManager::CurrentStarsBalance() { return Within(0, kLargestBalance, "CURRENTSTARSBALANCE"); }
void PreferenceManager::SetCurrentStarsBalance(int value) { Stored().SetInt("CURRENTSTARSBALANCE", value); }

// HasItemInStock relies on this read, so a negative stored count also means that the item is out
// of stock.
int PreferenceManager::GetItemCount(ItemName item) { return Count(StockKey(item)); }
void PreferenceManager::SetItemCountInStock(ItemName item, int count) { Stored().SetInt(StockKey(item), count); }

// Returned as stored, without the clamping that the balances get. A new profile starts with
// Constant::initialEnergy.
float PreferenceManager::Player_Energy() { return Stored().GetFloat("playerenergy", Constant::initialEnergy); }
void PreferenceManager::SetPlayer_Energy(float value) { Stored().SetFloat("playerenergy", value); }

std::string PreferenceManager::Last_Game_Close_Time() { return Stored().GetText("lastGameCloseTime"); }
void PreferenceManager::SetLast_Game_Close_Time(std::string value) {
  Stored().SetText("lastGameCloseTime", std::move(value));
}

// The doubled t belongs to the stored key; correcting the spelling would lose the times already
// saved.
std::string PreferenceManager::Last_Game_Open_Time() { return Stored().GetText("lasttGameOpenTime"); }
void PreferenceManager::SetLast_Game_Open_Time(std::string value) {
  Stored().SetText("lasttGameOpenTime", std::move(value));
}

// A profile without an entry starts with 2. The in-memory `stunCounter` also starts at 2 but is a
// separate value that these two accessors leave alone.
int PreferenceManager::GetStunCounter() { return Count("STUNCOUNTER", 2); }
void PreferenceManager::SetStunCounter(int value) {
  // Runs for any value, including 0, so merely resetting the counter also marks the tutorial as
  // shown.
  setStunGunTutorial();
  Stored().SetInt("STUNCOUNTER", value);
}

int PreferenceManager::GetInvisibleCounter() { return Count("INVISIBLECOUNTER", 100); }
void PreferenceManager::SetInvisibleCounter(int value) { Stored().SetInt("INVISIBLECOUNTER", value); }

bool PreferenceManager::getFreeCoinsReceived() { return Flag("FREECOINS_RECEIVED"); }
void PreferenceManager::setFreeCoinsReceived(int value) { Stored().SetInt("FREECOINS_RECEIVED", value); }

// The key holds just the number passed in, with no episode: level 5 uses "radUnlockForLevel5"
// whatever Constant::CurrEP is.
int PreferenceManager::GetRadForUnlockLevel(int level) { return Count(Numbered("radUnlockForLevel", level)); }
void PreferenceManager::SetRadForUnlockLevel(int level, int value) {
  Stored().SetInt(Numbered("radUnlockForLevel", level), value);
}

// The lower bound is -1 so that the default survives the clamp; Count would turn it into 0 and
// hide the unused free spin.
int PreferenceManager::GetSpinCount() { return Within(-1, kLargestCount, "SpinCount", -1); }
// The remainder is taken before adding 1, so 3 gives 4, 9 gives 10 and 10 starts again at 1.
void PreferenceManager::UpdateSpinCount(int spins) { Stored().SetInt("SpinCount", spins % 10 + 1); }

// An unset entry yields the word "Now", not a date, so a caller has to deal with it before
// parsing.
std::string PreferenceManager::GetDailyRewardDateTime() { return Stored().GetText("DailyReward", "Now"); }
void PreferenceManager::SetDailyRewardDataTime(std::string value) { Stored().SetText("DailyReward", std::move(value)); }

int PreferenceManager::GetLatestDailyRewardIndex() { return Count("DailyRewardIndex"); }
void PreferenceManager::SetLatestDailyRewardIndex(int value) { Stored().SetInt("DailyRewardIndex", value); }

int PreferenceManager::GetNextDayRewardWithVideo() { return Count("NextDayRewardWithVideo"); }
void PreferenceManager::SetNextDayRewardWithVideo(int value) { Stored().SetInt("NextDayRewardWithVideo", value); }

// Each episode has its own entry. Changing Constant::CurrEP between a read and the matching write
// would put one episode's level into another's.
int PreferenceManager::getCurrentLevel() { return LevelNumber(Numbered("Level", Constant::CurrEP)); }
void PreferenceManager::setCurrentLevel(int value) { Stored().SetInt(Numbered("Level", Constant::CurrEP), value); }

// Reads the same entry that getCurrentLevel uses in episode 1, whichever episode is current.
int PreferenceManager::getCurrentLevelEp1() { return LevelNumber("Level1"); }

int PreferenceManager::getLevelLockingIndex() { return LevelNumber(Numbered("LevelLocked", Constant::CurrEP)); }
void PreferenceManager::setLevelLockingIndex(int value) {
  Stored().SetInt(Numbered("LevelLocked", Constant::CurrEP), value);
}

// Not clamped, so a caller that indexes by episode must check the range itself.
int PreferenceManager::getLastPlayedEP() { return Stored().GetInt("LastPlayedEP", 1); }
void PreferenceManager::setLastPlayedEP(int value) { Stored().SetInt("LastPlayedEP", value); }

// Slots count from 0, so the first level's entry is "ITLP0".
bool PreferenceManager::IsTutorialLevelPlayed(int slot) { return Flag(Numbered("ITLP", slot)); }
void PreferenceManager::SetTutorialLevelPlayed(int slot) { Stored().SetInt(Numbered("ITLP", slot), 1); }

bool PreferenceManager::GetEP3Downloaded() { return Flag("SetEP3Downloaded"); }
void PreferenceManager::SetEP3Downloaded() { Stored().SetInt("SetEP3Downloaded", 1); }

bool PreferenceManager::GetMultiplayerUnlocked() { return Flag("MultiplayerUnlockedFirstTime"); }
void PreferenceManager::SetMultiplayerUnlocked() { Stored().SetInt("MultiplayerUnlockedFirstTime", 1); }

bool PreferenceManager::GetMultiplayerPlayedFirstTime() { return Flag("Multiplayer"); }
void PreferenceManager::SetMultiplayerPlayedFirstTime() { Stored().SetInt("Multiplayer", 1); }

int PreferenceManager::getPlayedMultiplayer() { return Count("HAS_PLAYED_MULTIPLAYER"); }
void PreferenceManager::setPlayedMultiplayer() {
  // Adds to the clamped count, so the stored number stops at 100001, which still reads as 100000.
  Stored().SetInt("HAS_PLAYED_MULTIPLAYER", getPlayedMultiplayer() + 1);
}

// The value is stored, but getIsTutorialLevelsWithBot answers 3 without reading it.
void PreferenceManager::setIsTutorialLevelsWithBot(int value) { Stored().SetInt("TutorialLevelsWithBot", value); }

int PreferenceManager::GetCoinsGivenOnLevel() { return Count(LevelCoinsKey()); }
// Replaces the amount for the current episode and level; a caller that wants a running total must
// add to GetCoinsGivenOnLevel first.
void PreferenceManager::SetCoinsGivenOnLevel(int value) { Stored().SetInt(LevelCoinsKey(), value); }

bool PreferenceManager::IsGivenTutorialPerformed(TutorialType type) { return Flag(NameOf(type)); }
void PreferenceManager::SetGivenTutorialPerformed(TutorialType type) {
  Stored().SetInt(NameOf(type), 1);
  // Goes straight to the log and not through Logger, so Constant::canLog is not consulted here.
  Log::Write(NameOf(type) + " 1");
}

bool PreferenceManager::IsEnergyTutorialPlayed() { return Flag("ETP"); }
// The bool converts to 1 or 0, which matches the exact test for 1 in Flag.
void PreferenceManager::SetIsEnergyTutorialPlayed(bool value) { Stored().SetInt("ETP", value); }

bool PreferenceManager::AllTutorialsPerformed() { return Flag("ATP"); }
void PreferenceManager::SetAllTutorialsPerformed(bool value) { Stored().SetInt("ATP", value); }

// Unset reads as 1, and TutorialCollect offers its button for any value except 0.
int PreferenceManager::getKeyTutorialValue() { return Stored().GetInt("KEYTUTORIAL", 1); }
void PreferenceManager::setKeyTutorialValue(int value) { Stored().SetInt("KEYTUTORIAL", value); }

int PreferenceManager::getDoorUnlockTutorial() {
  // The whole chain of || is the condition of ?:, so a match or either episode gives 1 without
  // touching the store. The stored value counts again once none of them applies.
  return InMatch() || Constant::CurrEP == 3 || Constant::CurrEP == 4 ? 1 : Stored().GetInt("DOORUNLOCK");
}
void PreferenceManager::setDoorUnlockTutorial(int value) { Stored().SetInt("DOORUNLOCK", value); }

// Episode 4 is not exempt here, unlike in getDoorUnlockTutorial. The setter writes regardless of
// these overrides.
bool PreferenceManager::getStunGunTutorial() { return InMatch() || Constant::CurrEP == 3 || Flag("StunGun_TUTORIAL"); }
void PreferenceManager::setStunGunTutorial() { Stored().SetInt("StunGun_TUTORIAL", 1); }

int PreferenceManager::getForwardTutorialValue() { return Stored().GetInt("ForwardTutorial"); }
void PreferenceManager::setForwardTutorialValue(int value) { Stored().SetInt("ForwardTutorial", value); }

int PreferenceManager::getBackwardTutorialValue() { return Stored().GetInt("BackwardTutorial"); }
void PreferenceManager::setBackwardTutorialValue(int value) { Stored().SetInt("BackwardTutorial", value); }

int PreferenceManager::getRotateTutorialValue() { return Stored().GetInt("RotateTutorial"); }
void PreferenceManager::setRotateTutorialValue(int value) { Stored().SetInt("RotateTutorial", value); }

// ToolCollectionTutorial gives its lesson only while this reads 0.
int PreferenceManager::getCollectTutorial() { return Stored().GetInt("CollectTutorial"); }
void PreferenceManager::setCollectTutorial(int value) { Stored().SetInt("CollectTutorial", value); }

int PreferenceManager::getHideTutorialPlayed() { return Stored().GetInt("HIDE_TUTORIAL_PLAYER"); }
void PreferenceManager::setHideTutorialPlayed(int value) { Stored().SetInt("HIDE_TUTORIAL_PLAYER", value); }

bool PreferenceManager::getHasRated() { return Flag("HAS_RATED"); }
void PreferenceManager::setHasRated() { Stored().SetInt("HAS_RATED", 1); }

// The caller's key goes into the same store unprefixed, so it must differ from the keys used by
// the other accessors. This returns the raw number, while IsFunctionPerfomed accepts only 1.
int PreferenceManager::GetFunctionStatus(std::string_view key) { return Stored().GetInt(key); }
void PreferenceManager::SetFunctionPerformed(std::string_view key, int value) { Stored().SetInt(key, value); }
bool PreferenceManager::IsFunctionPerfomed(std::string_view key) { return Flag(key); }

// The mark hangs on the name alone: objects that share a name share it, and renaming an object
// makes it count as uncollected.
bool PreferenceManager::IsObjectCollected(const std::string& objectName) { return Flag(objectName + "C"); }
void PreferenceManager::MarkObjectCollected(const std::string& objectName) { Stored().SetInt(objectName + "C", 1); }

bool PreferenceManager::GetIsPrivacyPolicyShown() { return Flag("is_privacy_policy_shown"); }
void PreferenceManager::SetIsPrivacyPolicyShown(int value) { Stored().SetInt("is_privacy_policy_shown", value); }

// Unset reads as accepted; storing any value other than 1 turns it off.
bool PreferenceManager::GetIsPrivacyPolicyAccepted() { return Flag("is_privacy_policy_accept", 1); }
void PreferenceManager::SetIsPrivacyPolicyAccepted(int value) { Stored().SetInt("is_privacy_policy_accept", value); }

bool PreferenceManager::GetIsGamePlayedFirstTime() { return Flag("is_Game_Played_First_Time", 1); }
void PreferenceManager::SetIsGamePlayedFirstTime() { Stored().SetInt("is_Game_Played_First_Time", 0); }

// As with the spin count, the range reaches down to -1 so that an unset counter stays distinct
// from 0.
int PreferenceManager::mainMenuCounter() { return Within(-1, kLargestCount, "mainMenuCounter", -1); }
// Callers pass the raw next value: 2 stays 2 and 3 becomes 0.
void PreferenceManager::SetMainMenuCounter(int value) { Stored().SetInt("mainMenuCounter", value % 3); }

// The current time is worked out on each call, even when an entry exists. This getter does not
// save it, so until SetDataTime is called two reads can differ.
std::string PreferenceManager::GetDateTime() { return Stored().GetText("DateTime", Calendar().Now().ToString()); }
void PreferenceManager::SetDataTime(std::string value) { Stored().SetText("DateTime", std::move(value)); }

bool PreferenceManager::GetTeaserModeFirstEntry() { return Flag("TeaserModeFirstEntry", 1); }
void PreferenceManager::SetTeaserModeFirstEntry(int value) { Stored().SetInt("TeaserModeFirstEntry", value); }

int PreferenceManager::GetFreeTeaserModeTry() { return Stored().GetInt("FreeTeaserModeTry", 1); }
void PreferenceManager::SetFreeTeaserModeTry(int value) { Stored().SetInt("FreeTeaserModeTry", value); }

// This and the documents below pass through as plain text, without parsing or validation. A setter
// replaces the whole document, so changing one part means reading, editing and writing back all of
// it.
std::string PreferenceManager::GetDoorsUsedForPlayerEnterance() { return Stored().GetText("PlayerEnteranceDoors"); }
void PreferenceManager::SetDoorsUsedForPlayerEnterance(std::string value) {
  Stored().SetText("PlayerEnteranceDoors", std::move(value));
}

std::string PreferenceManager::GetWindowsUsedForPlayerEnterance() { return Stored().GetText("PlayerEnteranceWindows"); }
void PreferenceManager::SetWindowsUsedForPlayerEnterance(std::string value) {
  Stored().SetText("PlayerEnteranceWindows", std::move(value));
}

std::string PreferenceManager::GetTrackOfEnemyObservedItem() { return Stored().GetText("TrackOfEnemyObservedItem"); }
void PreferenceManager::SetTrackOfEnemyObservedItem(std::string value) {
  Stored().SetText("TrackOfEnemyObservedItem", std::move(value));
}

std::string PreferenceManager::GetTrackOfLevelPlayIterations() {
  return Stored().GetText("TrackOfLevelPlayIterations");
}
void PreferenceManager::SetTrackOfLevelPlayIterations(std::string value) {
  Stored().SetText("TrackOfLevelPlayIterations", std::move(value));
}

std::string PreferenceManager::GetTeaserPropsProgress() { return Stored().GetText("TeaserProgress"); }
void PreferenceManager::SetTeaserPropsProgress(std::string value) {
  Stored().SetText("TeaserProgress", std::move(value));
}

}  // namespace fm
