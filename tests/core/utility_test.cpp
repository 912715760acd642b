/*
 * Exercises helpers shared across the game: the typewriter effect on labels, single instances,
 * objects that outlive a scene change, and the one audio source that sound effects share. The
 * tests advance the game by frames or seconds and then look at the label, instance or source.
 */
#include "core/sound/sound_manager.h"
#include "core/state/preference_manager.h"
#include "core/utility/utility_methods.h"
#include "front_end/ads/ads_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace fm {
namespace {

using Utilities = GameTest;

void TypeInto(Text& label, const std::string& text, float seconds) {
  label.Start(UtilityMethods::TypeProceduralText(&label, text, seconds));
}

TEST_F(Utilities, TypewritersKeepToTheirOwnWholeCharacters) {
  Text& chinese = *Build("{name: A, Text: {}}").Get<Text>();
  Text& english = *Build("{name: B, Text: {}}").Get<Text>();
  TypeInto(chinese, "捕鼠器", 3);
  TypeInto(english, "abc", 3);
  // Three characters in 3 seconds make one a second, with the first there at once. Running 1.05
  // seconds instead of 1 puts each check just past a step. The Chinese characters take several
  // bytes each, so a cut by bytes would show broken text.
  for (const auto& [first, second] : {std::pair{"捕", "a"}, {"捕鼠", "ab"}, {"捕鼠器", "abc"}}) {
    EXPECT_EQ(chinese.text, first);
    EXPECT_EQ(english.text, second);
    RunSeconds(1.05);
  }
}

TEST_F(Utilities, ANewTypewriterReplacesTheOldAndALongTextKeepsItsTime) {
  Text& label = *Build("{name: A, Text: {}}").Get<Text>();
  TypeInto(label, "the slow one", 5);
  const std::string longText(300, 'x');
  // 300 characters in one second are more than one a frame at common frame rates, so a frame must
  // be able to add several.
  TypeInto(label, longText, 1);
  RunSeconds(1.05);
  EXPECT_EQ(label.text, longText);
  // Long enough for the first text's 5 seconds to run out: had it kept typing, it would have
  // overwritten the label by now.
  RunSeconds(5);
  EXPECT_EQ(label.text, longText);
}

TEST_F(Utilities, ASingleInstanceIsMadeOnceAndASecondIsLeftAlone) {
  AdsManager* first = AdsManager::Instance();
  const AdsManager& second = *Build("{name: Second, AdsManager: {}}").Get<AdsManager>();
  EXPECT_EQ(AdsManager::Instance(), first);
  EXPECT_TRUE(second.IsRunning());
}

TEST_F(Utilities, SurvivorsAreBuiltOnceHoweverOftenTheMenuIsVisited) {
  PreferenceManager::SetIsGamePlayedFirstTime();
  for (int visit = 0; visit < 3; ++visit) {
    Scenes().LoadNow("Menu");
    RunFrames(2);
  }
  EXPECT_EQ(Scenes().FindAll<SoundManager>(Search::All).size(), 1);
}

TEST_F(Utilities, EffectsShareOneSourceAndOnlyRunningCanBeStopped) {
  SoundManager& sounds = *Scenes().Spawn(Template("app/sound_manager")).Get<SoundManager>();
  std::vector<SoundEfect> elsewhere;
  for (const SoundEfect effect : EnumValues<SoundEfect>()) {
    // Silence first, or an earlier effect still sounding would hide one that does not use this
    // source.
    sounds.efxSource->Stop();
    sounds.PlaySound(effect);
    if (!sounds.efxSource->IsPlaying()) elsewhere.push_back(effect);
  }
  using enum SoundEfect;
  EXPECT_THAT(elsewhere, testing::ElementsAre(CLICK, FOOTSTEP, GRAVE_SOUND, BREATH, TrapAlert));

  for (const SoundEfect effect : {SCREAM, RUNNING}) {
    sounds.PlaySound(effect);
    sounds.StopSound(effect);
    EXPECT_EQ(sounds.efxSource->IsPlaying(), effect == SCREAM);
  }
}

}  // namespace
}  // namespace fm
