/*
 * Plays sounds through the engine and measures the samples that come out, with no sound hardware
 * needed. Most tests start an AudioSource and call Listen, which runs frames and renders the same
 * span of sound, so game time and sound advance together. What it returns is compared with
 * kAudible and kSilent.
 */
#include "platform/audio/audio_system.h"
#include "platform/base/data_files.h"
#include "support/game_test.h"

namespace fm {
namespace {

/// Listens to the real mix through OpenAL's loopback device.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    engine.Add<AudioSystem>(AudioSystem::Device::Loopback);
    Scenes().Create("Ear").Add<AudioListener>();
  }

  /// The loudness of the left and the right channel over that time.
  Vec2 Listen(float seconds) {
    // Gives the root mean square of each channel. The time is rounded to whole frames and must
    // come to at least one, or the division below has a count of zero.
    Vec2 energy(0);
    int count = 0;
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      engine.RunFrame(1.0 / 60, false);
      const std::vector<float> mix = Audio().RenderMix(44100 / 60);
      // The samples alternate left and right, so count goes up once per pair. One frame renders
      // 735 pairs.
      for (size_t i = 0; i < mix.size(); i += 2, ++count) energy += Vec2(mix[i] * mix[i], mix[i + 1] * mix[i + 1]);
    }
    return {std::sqrt(energy.x / count), std::sqrt(energy.y / count)};
  }

  // The two limits lie a factor of 20 apart, so a faint remainder passes as neither sound nor
  // silence.
  static constexpr float kAudible = 0.01f;
  static constexpr float kSilent = 0.0005f;
  Engine engine{1};
};

TEST_F(AudioTest, MusicStreamsLoopsPausesAndEndsWithItsObject) {
  auto& radio = Scenes().Create("Radio").Add<AudioSource>();
  radio.clip = Sound("music/menu");
  radio.loop = true;
  radio.Play();
  // This runs a second past the end of the clip, so the next Listen hears something only if the
  // music has looped.
  EXPECT_GT(Listen(Audio().LengthOf(radio.clip) + 1).x, kAudible);
  EXPECT_GT(Listen(1).x, kAudible);
  Audio().SetPaused(true);
  // Its result is dropped: the sound gets 0.2 s to die away before silence is measured.
  Listen(0.2f);
  EXPECT_LT(Listen(0.5f).x, kSilent);
  Audio().SetPaused(false);
  EXPECT_GT(Listen(0.5f).x, kAudible);
  radio.Object().SetActive(false);
  Listen(0.2f);
  EXPECT_LT(Listen(0.5f).x, kSilent);
}

TEST_F(AudioTest, ASoundComesFromItsPlaceDrivesAMouthAndEndsOnTime) {
  // List gives names relative to the folder it is asked for, so the "voice/" must be put back.
  const Sound line("voice/" + DataFiles::List("assets/sounds/voice", ".ogg").front());
  const float length = Audio().LengthOf(line);
  auto& mouth = Scenes().Create("Mouth").Add<AudioSource>();
  mouth.spatial = true;
  mouth.Object().SetPosition({2, 0, 0});
  mouth.PlayOnce(line);
  Vec2 heard(0);
  float widest = 0;
  float seconds = 0;
  // Advances one frame at a time, so seconds is the playing time to within a frame. The tolerance
  // of 0.02 s is just over one frame.
  for (; mouth.IsPlaying(); seconds += 1.0f / 60) {
    heard = glm::max(heard, Listen(1.0f / 60));
    widest = std::max(widest, mouth.Loudness());
  }
  EXPECT_NEAR(seconds, length, 0.02f);
  // The source is 2 to the right of the listener, so the right channel, y, must be at least twice
  // as loud as the left.
  EXPECT_GT(heard.y, std::max(2 * heard.x, kAudible));
  EXPECT_GT(widest, 0.8f);

  Listen(0.5f);
  mouth.Object().SetPosition({30, 0, 0});
  mouth.PlayOnce(line);
  EXPECT_LT(Listen(length).y, kSilent);
}

TEST_F(AudioTest, MusicThatEndsWithItsObjectFadesOutInsteadOfStoppingMidWave) {
  auto& radio = Scenes().Create("Radio").Add<AudioSource>();
  radio.clip = Sound("music/menu");
  radio.loop = true;
  radio.Play();
  ASSERT_GT(Listen(2).x, kAudible);
  std::vector<float> heard;
  for (int frame = 0; frame < 4; ++frame) {
    // The first frame is rendered with the music still playing, so the end falls inside the
    // recorded samples.
    if (frame == 1) radio.Object().Destroy();
    engine.RunFrame(1.0 / 60, false);
    const std::vector<float> mix = Audio().RenderMix(44100 / 60);
    heard.insert(heard.end(), mix.begin(), mix.end());
  }
  const auto silence = std::ranges::find(heard, 0.0f);
  ASSERT_NE(silence, heard.end()) << "it goes on";
  // The check below reads the sample before the silence, so there must be one.
  ASSERT_NE(silence, heard.begin());
  // Cut off at full volume, it would leave a step of a few hundredths.
  EXPECT_LT(std::abs(*std::prev(silence)), 0.002f);
}

TEST_F(AudioTest, EveryShippedSoundOpens) {
  for (const std::string& name : DataFiles::List("assets/sounds", ".ogg")) EXPECT_GT(Audio().LengthOf(Sound(name)), 0);
}

}  // namespace
}  // namespace fm
