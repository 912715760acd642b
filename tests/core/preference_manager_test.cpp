/*
 * Pins the storage contract of the player's profile: which key an accessor uses, what it reads
 * while nothing is stored, and what the store holds after a write. Table-driven tests take each
 * row through reading, writing, the stored value and reading again. Further tests cover readings
 * that differ from the stored value, and the JSON text of door and window records. Some keys and
 * answers depend on global state such as the current episode, so that state is set before the
 * accessors run.
 */
#include "core/state/preference_manager.h"

#include "core/level/lock_info.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/tutorials/tutorial_type.h"
#include "interaction/items/item_name.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"
#include "support/game_test.h"

namespace fm {
namespace {

using P = PreferenceManager;
using Profile = GameTest;

// One row of the table. The written field is what the store must hold afterwards, which need not
// be the argument given to the setter: UpdateSpinCount gets 10 and the store must hold 1,
// SetMainMenuCounter gets 5 and it must hold 2.
struct IntSetting {
  const char* key;
  int fallback;
  std::function<int()> read;
  std::function<void()> write;  // empty when nothing writes it
  int written;
};

// Binds an argument to a setter so that it fits the parameterless write field. Value is deduced
// from the setter alone and the int is converted on the call, so setters with different parameter
// types can share one table.
template <class Value>
std::function<void()> With(void (*setter)(Value), int value) {
  return [=] { setter(value); };
}

// Profiles of earlier runs hold these keys, so the table is the contract.
TEST_F(Profile, IntegersKeepTheirKeysAndDefaults) {
  // Episode and level become part of some keys. With 2 and 5 the rows below expect Level2,
  // LevelLocked2 and 2Level5coins, so other values here would break those rows.
  Constant::CurrEP = 2;
  Constant::CurrLevel = 5;
  constexpr auto kTutorial = TutorialType::USE_ITEM_TUTORIIAL;
  // A key may appear in one row only: a second row would find the first one's value instead of its
  // fallback, and the count at the end would no longer match.
  const IntSetting settings[] = {
      {"CURRENTBALANCE", 0, P::GetCurrentBalance, With(P::SetCurrentBalance, 70), 70},
      {"CURRENTSTARSBALANCE", 0, P::CurrentStarsBalance, With(P::SetCurrentStarsBalance, 4), 4},
      {"CROWBAR:itemCount", 0, [] { return P::GetItemCount(ItemName::CROWBAR); },
       [] { P::SetItemCountInStock(ItemName::CROWBAR, 3); }, 3},
      {"StunGun_TUTORIAL", 0, P::getStunGunTutorial, P::setStunGunTutorial, 1},
      {"STUNCOUNTER", 2, P::GetStunCounter, With(P::SetStunCounter, 5), 5},
      {"INVISIBLECOUNTER", 100, P::GetInvisibleCounter, With(P::SetInvisibleCounter, 5), 5},
      {"FREECOINS_RECEIVED", 0, P::getFreeCoinsReceived, With(P::setFreeCoinsReceived, 1), 1},
      {"radUnlockForLevel7", 0, [] { return P::GetRadForUnlockLevel(7); }, [] { P::SetRadForUnlockLevel(7, 2); }, 2},
      {"SpinCount", -1, P::GetSpinCount, With(P::UpdateSpinCount, 10), 1},
      {"DailyRewardIndex", 0, P::GetLatestDailyRewardIndex, With(P::SetLatestDailyRewardIndex, 3), 3},
      {"NextDayRewardWithVideo", 0, P::GetNextDayRewardWithVideo, With(P::SetNextDayRewardWithVideo, 1), 1},
      {"Level2", 1, P::getCurrentLevel, With(P::setCurrentLevel, 4), 4},
      {"Level1", 1, P::getCurrentLevelEp1, {}, 6},
      {"LevelLocked2", 1, P::getLevelLockingIndex, With(P::setLevelLockingIndex, 4), 4},
      {"LastPlayedEP", 1, P::getLastPlayedEP, With(P::setLastPlayedEP, 3), 3},
      {"ITLP4", 0, [] { return P::IsTutorialLevelPlayed(4); }, With(P::SetTutorialLevelPlayed, 4), 1},
      {"SetEP3Downloaded", 0, P::GetEP3Downloaded, P::SetEP3Downloaded, 1},
      {"MultiplayerUnlockedFirstTime", 0, P::GetMultiplayerUnlocked, P::SetMultiplayerUnlocked, 1},
      {"Multiplayer", 0, P::GetMultiplayerPlayedFirstTime, P::SetMultiplayerPlayedFirstTime, 1},
      {"HAS_PLAYED_MULTIPLAYER", 0, P::getPlayedMultiplayer, P::setPlayedMultiplayer, 1},
      {"2Level5coins", 0, P::GetCoinsGivenOnLevel, With(P::SetCoinsGivenOnLevel, 9), 9},
      {"USE_ITEM_TUTORIIAL", 0, [] { return P::IsGivenTutorialPerformed(kTutorial); },
       [] { P::SetGivenTutorialPerformed(kTutorial); }, 1},
      {"ETP", 0, P::IsEnergyTutorialPlayed, With(P::SetIsEnergyTutorialPlayed, 1), 1},
      {"ATP", 0, P::AllTutorialsPerformed, With(P::SetAllTutorialsPerformed, 1), 1},
      {"KEYTUTORIAL", 1, P::getKeyTutorialValue, With(P::setKeyTutorialValue, 0), 0},
      {"DOORUNLOCK", 0, P::getDoorUnlockTutorial, With(P::setDoorUnlockTutorial, 1), 1},
      {"ForwardTutorial", 0, P::getForwardTutorialValue, With(P::setForwardTutorialValue, 1), 1},
      {"BackwardTutorial", 0, P::getBackwardTutorialValue, With(P::setBackwardTutorialValue, 1), 1},
      {"RotateTutorial", 0, P::getRotateTutorialValue, With(P::setRotateTutorialValue, 1), 1},
      {"CollectTutorial", 0, P::getCollectTutorial, With(P::setCollectTutorial, 1), 1},
      {"HIDE_TUTORIAL_PLAYER", 0, P::getHideTutorialPlayed, With(P::setHideTutorialPlayed, 1), 1},
      {"HAS_RATED", 0, P::getHasRated, P::setHasRated, 1},
      {"Marker", 0, [] { return P::IsFunctionPerfomed("Marker"); }, [] { P::SetFunctionPerformed("Marker", 1); }, 1},
      {"Star3C", 0, [] { return P::IsObjectCollected("Star3"); }, [] { P::MarkObjectCollected("Star3"); }, 1},
      {"is_privacy_policy_shown", 0, P::GetIsPrivacyPolicyShown, With(P::SetIsPrivacyPolicyShown, 1), 1},
      {"is_privacy_policy_accept", 1, P::GetIsPrivacyPolicyAccepted, With(P::SetIsPrivacyPolicyAccepted, 0), 0},
      {"is_Game_Played_First_Time", 1, P::GetIsGamePlayedFirstTime, P::SetIsGamePlayedFirstTime, 0},
      {"mainMenuCounter", -1, P::mainMenuCounter, With(P::SetMainMenuCounter, 5), 2},
      {"TeaserModeFirstEntry", 1, P::GetTeaserModeFirstEntry, With(P::SetTeaserModeFirstEntry, 0), 0},
      {"FreeTeaserModeTry", 1, P::GetFreeTeaserModeTry, With(P::SetFreeTeaserModeTry, 0), 0},
  };
  for (const IntSetting& setting : settings) {
    SCOPED_TRACE(setting.key);
    // Has to come before the write, while the key is still absent from the store.
    EXPECT_EQ(setting.read(), setting.fallback);
    // A row without a writer, such as Level1, gets its value put straight into the store, which
    // still proves the key that its reader uses.
    setting.write ? setting.write() : Stored().SetInt(setting.key, setting.written);
    // No row writes -99, so a setter that used a different key shows up here as a mismatch.
    EXPECT_EQ(Stored().GetInt(setting.key, -99), setting.written);
    EXPECT_EQ(setting.read(), setting.written);
  }
  // One stored entry for each row. A setter or reader that also stored something under a further
  // key would make the count too large.
  EXPECT_EQ(Stored().All().size(), std::size(settings));
}

TEST_F(Profile, TextsAndEnergyKeepTheirKeysAndDefaults) {
  const std::tuple<const char*, const char*, std::string (*)(), void (*)(std::string)> settings[] = {
      {"lastGameCloseTime", "", P::Last_Game_Close_Time, P::SetLast_Game_Close_Time},
      {"lasttGameOpenTime", "", P::Last_Game_Open_Time, P::SetLast_Game_Open_Time},
      {"DailyReward", "Now", P::GetDailyRewardDateTime, P::SetDailyRewardDataTime},
      {"DateTime", "1970-01-01T00:01:00", P::GetDateTime, P::SetDataTime},
      {"PlayerEnteranceDoors", "", P::GetDoorsUsedForPlayerEnterance, P::SetDoorsUsedForPlayerEnterance},
      {"PlayerEnteranceWindows", "", P::GetWindowsUsedForPlayerEnterance, P::SetWindowsUsedForPlayerEnterance},
      {"TrackOfEnemyObservedItem", "", P::GetTrackOfEnemyObservedItem, P::SetTrackOfEnemyObservedItem},
      {"TrackOfLevelPlayIterations", "", P::GetTrackOfLevelPlayIterations, P::SetTrackOfLevelPlayIterations},
      {"TeaserProgress", "", P::GetTeaserPropsProgress, P::SetTeaserPropsProgress},
  };
  // Sixty seconds after the start of 1970 is 00:01:00, which is what the DateTime row must read
  // while nothing is stored. The calendar has to be set before the loop, or that row would give
  // another time.
  Calendar().Set({60});
  for (const auto& [key, fallback, read, write] : settings) {
    EXPECT_EQ(read(), fallback) << key;
    write("text");
    EXPECT_EQ(Stored().GetText(key), "text") << key;
    EXPECT_EQ(read(), "text") << key;
  }
  EXPECT_EQ(P::Player_Energy(), 100);
  // Energy is kept as a float, so the half point must survive. 14.5 has an exact binary form,
  // which is why plain equality works below.
  P::SetPlayer_Energy(14.5f);
  EXPECT_EQ(Stored().GetFloat("playerenergy"), 14.5f);
}

TEST_F(Profile, SomeReadingsDifferFromWhatIsStored) {
  // Pairs of the count set and the count read back. 250000 comes back as 100000 and -3 as 0, so
  // the count is held within limits at both ends.
  for (const auto& [stored, read] : {std::pair{250000, 100000}, {-3, 0}}) {
    P::SetItemCountInStock(ItemName::SAW, stored);
    EXPECT_EQ(P::GetItemCount(ItemName::SAW), read);
  }
  // A stored 2 is not zero and still must not read as rated; the table above covers the 1 that
  // does.
  Stored().SetInt("HAS_RATED", 2);
  EXPECT_FALSE(P::getHasRated());

  P::setIsTutorialLevelsWithBot(0);
  EXPECT_EQ(Stored().GetInt("TutorialLevelsWithBot", -1), 0);
  // The store holds 0 and the reader still answers 3. Both are pinned, so a change to either side
  // shows.
  EXPECT_EQ(P::getIsTutorialLevelsWithBot(), 3);

  // In episode 4 the door tutorial reads 1 with nothing stored for it, whereas the table above
  // expects 0 in episode 2.
  Constant::CurrEP = 4;
  EXPECT_EQ(P::getDoorUnlockTutorial(), 1);
  EXPECT_FALSE(P::getStunGunTutorial());
  // Only the game type changes between the two readings of the stun gun tutorial, and that alone
  // turns the answer from false to true.
  CentralVariables::GAME_TYPE = gType::multi;
  EXPECT_TRUE(P::getStunGunTutorial());
}

// The expected texts fix the order and spelling of the fields and the lack of spaces, since the
// comparison is by exact text and not by meaning.
TEST(Entrances, AreStoredByteForByte) {
  const std::string doors = R"([{"doorIndex":2,"doorkeyColor":1,"isPlaceTrap":true}])";
  const std::string windows = R"([{"windowIndex":4,"isPlaceTrap":true},{"windowIndex":0,"isPlaceTrap":false}])";
  // The key colour is written as a number: GREEN must come out as 1.
  EXPECT_EQ(ToJson(std::vector<DoorLockInfo>{{2, doorKeyColor::GREEN, true}}), doors);
  EXPECT_EQ(ToJson(DoorsFromJson(doors)), doors);
  // The unknown field is dropped, and the empty record is filled with index 0 and no trap, so
  // writing the result gives the text above.
  EXPECT_EQ(ToJson(WindowsFromJson(R"([{"windowIndex":4,"isPlaceTrap":true,"other":1},{}])")), windows);
  // Text cut short, a bare number and a lone object where an array belongs all give an empty list
  // instead of an error.
  for (const char* broken : {"", "[{", "7", R"({"doorIndex":1})"}) EXPECT_EQ(ToJson(DoorsFromJson(broken)), "[]");
}

}  // namespace
}  // namespace fm
