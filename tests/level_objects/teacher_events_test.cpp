/*
 * Calls the teacher's animation events, directly on her component or by name through Send, lets
 * game time pass, and then reads the overlays, the cup, the camera and the sound sources. The
 * outcome turns on static values, the game type in one test and the episode in another, so these
 * are set before the events are called. A looping test keeps the same teacher for all its passes,
 * so what one pass leaves on her is there for the next.
 */
#include "core/state/central_variables.h"
#include "level_objects/level_object_test.h"
#include "level_objects/sound/situation_sounds.h"
#include "level_objects/teacher/animation_events.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

/// What her clips call on her figure: her face, her props and her lines.
class TeacherEventsTest : public LevelObjectTest {
 protected:
  static AnimationEvents& Events() { return *Teacher().enemyAnimationEvents; }
  static float Opacity(const MaterialRef& overlay) { return overlay->GetFloat("_Opacity"); }
  // Returned by reference, so that a test can also put the old distance back.
  static float& FarClip() { return Movement().mainCamera->Get<Camera>()->farClip; }
  static float AmbienceVolume() { return Named("Ambience Sound").Get<AudioSource>()->volume; }
};

// The overlay goes from 0.4 to -1 in steps of a tenth. It is still on its way at 0.6 s and done at
// 0.8 s, so a step takes about 0.05 s. The splatters stay until the fade is over.
TEST_F(TeacherEventsTest, TheCakeFadesInTenthsAndTakesTheSplattersWithIt) {
  AnimationEvents& events = Events();
  events.ShowCakeOnBody();
  events.ShowCakeOnFace();
  EXPECT_FLOAT_EQ(Opacity(events.cakeOnFace_Material), 0.4f);
  events.VanishCakeFromFace();
  RunSeconds(0.6);
  EXPECT_GT(Opacity(events.cakeOnFace_Material), -1);
  EXPECT_TRUE(events.cakeSplattersOnFace->IsActiveSelf());
  RunSeconds(0.2);
  EXPECT_NEAR(Opacity(events.cakeOnFace_Material), -1, 1e-5f);  // fourteen steps
  EXPECT_FALSE(events.cakeSplattersOnFace->IsActiveSelf());
  EXPECT_FALSE(events.cakeOnBody->IsActiveSelf());

  // A fade of a hidden overlay still takes its one step, and clears what is left on her.
  events.cakeSplattersOnFace->SetActive(true);
  events.Reset();
  events.VanishCakeFromFace();
  RunSeconds(0.2);
  EXPECT_NEAR(Opacity(events.cakeOnFace_Material), -1.1f, 1e-5f);
  EXPECT_FALSE(events.cakeSplattersOnFace->IsActiveSelf());
}

TEST_F(TeacherEventsTest, OnlyAGameOfHerOwnClearsHerFaceThrowsTheCupAndBlindsThePlayer) {
  // The multi pass has to come first: the single pass leaves the cup without a parent, and there
  // would be no hand to compare with.
  for (const gType game : {gType::multi, gType::single}) {
    const bool isSingle = game == gType::single;
    SCOPED_TRACE(isSingle ? "single" : "multi");
    CentralVariables::GAME_TYPE = game;
    AnimationEvents& events = Events();
    events.ShowTearsInEyes();
    // Switching the component off and on is what wipes the tears, down to -1, in a single game.
    events.SetEnabled(false);
    events.SetEnabled(true);
    EXPECT_FLOAT_EQ(Opacity(events.tearsInEyes_Material), isSingle ? -1 : 0.4f);

    // Her own cup leaves her hand.
    SceneObject& cup = *events.CupOfTea;
    cup.SetActive(true);
    const SceneObject* hand = cup.Parent();
    const Vec3 held = cup.Position();
    events.AddMaskAfterHavingTea();
    events.ThrowCup();
    RunSeconds(0.25);
    EXPECT_EQ(cup.Parent(), isSingle ? nullptr : hand);
    EXPECT_TRUE(cup.IsActive());
    EXPECT_EQ(Distance(cup.Position(), held) > 0.5f, isSingle);
    EXPECT_EQ(events.Object().Get<Animator>()->GetBool("CupInHand"), !isSingle);
    if (!isSingle) {  // a cup in her hand goes where she goes
      const Vec3 before = cup.Position();
      Hub().neighbor->SetPosition(Hub().neighbor->Position() + Vec3(2, 0, 0));
      RunSeconds(0.1);
      EXPECT_LT(Distance(cup.Position(), before + Vec3(2, 0, 0)), 0.1f);
    }

    const float farClip = FarClip();
    events.EnableCameraFail();
    EXPECT_TRUE(events.cameraForLevelFail->IsActiveSelf());
    EXPECT_EQ(FarClip(), isSingle ? 1 : farClip);

    events.DisableCameraFail();
    FarClip() = farClip;
    events.Reset();
  }
  CentralVariables::GAME_TYPE = gType::single;
}

// In the evening episode some of her cries leave her mouth and the ambience alone.
TEST_F(TeacherEventsTest, HerLinesLeaveTheThirdEpisodeAloneAndMoveHerMouthElsewhere) {
  // If isSaid holds, the clip lands on her lip-sync source, and otherwise on the source of
  // SituationSounds. The two flags are independent: AngerSound in episode 3 is said by her mouth
  // but leaves the ambience as loud as it was.
  const struct {
    std::string event;
    int episode;
    bool isSaid, lowers;
  } cases[] = {
      {"MordraScreem", 3, false, false},   {"MordraScreem", 2, true, true},  {"playPinReaction", 3, false, false},
      {"playPinReaction", 2, true, false}, {"ShoutInFear", 2, false, false}, {"AngerSound", 3, true, false},
      {"AngerSound", 2, true, true},
  };
  SceneObject& figure = Events().Object();
  const SituationSounds& lines = *figure.Get<SituationSounds>();
  RunSeconds(1.1);  // for the level's ambience to come in
  for (const auto& [event, episode, isSaid, lowers] : cases) {
    SCOPED_TRACE(event + " in episode " + std::to_string(episode));
    Constant::CurrEP = episode;
    const float volume = AmbienceVolume();
    // Both clips are emptied, or one left by the row before would pass for this row's line.
    Teacher().lipSyncSource->clip = lines.mAudioSource->clip = {};
    ASSERT_TRUE(figure.Send(event));
    EXPECT_EQ(static_cast<bool>(Teacher().lipSyncSource->clip), isSaid);
    EXPECT_EQ(static_cast<bool>(lines.mAudioSource->clip), !isSaid);
    RunSeconds(0.5);
    EXPECT_EQ(AmbienceVolume() < volume, lowers);
    // Each row starts from the same loudness, so the lowering in one row does not eat into the
    // next.
    Named("Ambience Sound").Get<AudioSource>()->volume = volume;
  }
}

}  // namespace
}  // namespace fm
