#include "core/sound/music_fade.h"

#include "platform/audio/audio_source.h"
#include "support/game_test.h"

namespace fm {
namespace {

class MusicFadeTest : public GameTest {
 protected:
  static AudioSource& Music(const std::string& fade) {
    const std::string yaml = "{name: Music, AudioSource: {clip: music/chase, loop: true, volume: 0.8}, MusicFade: ";
    return *Build(yaml + fade + "}").Get<AudioSource>();
  }
};

TEST_F(MusicFadeTest, ItComesInAndGoesOverItsSecondsAndComesBackFromWhereItWas) {
  AudioSource& music = Music("{fadeInSeconds: 1, fadeOutSeconds: 2}");
  MusicFade::Play(music);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LT(music.volume, 0.05f);
  RunSeconds(0.5);
  EXPECT_NEAR(music.volume, 0.4f, 0.03f);
  RunSeconds(0.6);
  EXPECT_EQ(music.volume, 0.8f);

  MusicFade::Stop(music);
  RunSeconds(1);
  EXPECT_NEAR(music.volume, 0.4f, 0.03f);
  MusicFade::Play(music);  // a chase that starts again before the last one's music has gone
  RunSeconds(0.25);
  EXPECT_NEAR(music.volume, 0.6f, 0.03f);
  EXPECT_TRUE(music.IsPlaying());

  MusicFade::Stop(music);
  RunSeconds(2.1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.volume, 0.8f) << "a plain Play after it is at full volume";
}

// Such as the menu's music over a level's that fades as it is left, the house's ambience switched on again at its
// walls, and a win screen's jingle.
TEST_F(MusicFadeTest, MusicComesInAsItFirstWakesAndAtOnceWhenSwitchedOnAgainOrWithNoFade) {
  SceneObject& music = Build(
      "{name: Music, AudioSource: {clip: music/menu, loop: true, volume: 0.8, playOnEnable: true}, MusicFade: {}}");
  AudioSource& source = *music.Get<AudioSource>();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_LT(source.volume, 0.05f) << "no step over what plays already";
  RunSeconds(0.5);
  EXPECT_NEAR(source.volume, 0.4f, 0.03f);
  source.volume = 0.1f;  // lowered under a line on the way
  RunSeconds(1);
  EXPECT_EQ(source.volume, 0.1f);
  music.SetActive(false);
  music.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.volume, 0.8f);

  const AudioSource& jingle =
      *Build("{name: Jingle, AudioSource: {clip: music/win, playOnEnable: true}, MusicFade: {fadeInSeconds: 0}}")
           .Get<AudioSource>();
  EXPECT_TRUE(jingle.IsPlaying());
  EXPECT_EQ(jingle.volume, 1);
}

TEST_F(MusicFadeTest, MusicThatOutlivesItsSceneFadesOutOverTheNextAndGoes) {
  const Ref<AudioSource> music = &Music("{outlivesScene: true, fadeOutSeconds: 2}");
  music->Play();
  RunFrames(2);
  EXPECT_EQ(music->volume, 0.8f);
  Scenes().Load("Empty");
  RunFrames(1);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Scenes().FindByName("Music"), nullptr) << "the next scene may hold its own";
  RunSeconds(1);
  EXPECT_NEAR(music->volume, 0.4f, 0.03f);
  RunSeconds(1.1);
  EXPECT_FALSE(music);
}

// Such as a level's ambience, below its hub, and the music of an end screen that has gone quiet.
TEST_F(MusicFadeTest, MusicBelowAnotherObjectLeavesItIfItPlaysAndTakesAllItsSecondsFromWhereItIs) {
  SceneObject& hub = Build(
      "{name: Hub, children: [{name: Ambience, AudioSource: {clip: music/sneak, loop: true, volume: 0.8, playOnEnable: "
      "true}, MusicFade: &leaves {outlivesScene: true, fadeOutSeconds: 2}}, {name: Jingle, AudioSource: {clip: "
      "music/win}, MusicFade: *leaves}]}");
  const Ref<AudioSource> ambience = hub.Find("Ambience")->Get<AudioSource>();
  const Ref<SceneObject> jingle = hub.Find("Jingle");
  RunFrames(2);
  ambience->volume = 0.2f;  // lowered under a line
  Scenes().Load("Empty");
  RunFrames(1);
  ASSERT_TRUE(ambience);
  EXPECT_FALSE(jingle);
  EXPECT_EQ(ambience->Object().Parent(), nullptr);
  RunSeconds(1);
  EXPECT_NEAR(ambience->volume, 0.1f, 0.01f);
  RunSeconds(1.1);
  EXPECT_FALSE(ambience);
}

}  // namespace
}  // namespace fm
