/*
 * Checks how she notices, chases, loses and catches him, and how a stun or a level's order cuts
 * in. A test starts her day with Begin, usually with chosen tasks, places the player at a distance
 * from her or at a named spot, and runs simulated time until her state changes. The time limits
 * are part of what is checked, since a wait that runs out fails.
 */
#include "characters/player/stunn_module.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/line_of_sight.h"
#include "core/hud/hud.h"
#include "core/state/preference_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/timing/tweens.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

using enum Enemy_States;
using ChaseTest = QuietHouse;

TEST_F(ChaseTest, SheSeesAheadButNotBehindOrThroughWalls) {
  LineOfSight::deactive = true;  // as the last level may have left it
  Begin({TaskName::StandAndCheckHerNail1});
  EXPECT_FALSE(LineOfSight::deactive);
  ASSERT_TRUE(RunUntilShe(SeeingNails));
  // A tween still turning her body would override the heading set next, and the distances below
  // are taken along that heading.
  Tweens().Stop(*Day().body);
  Day().body->SetEuler({0, 270, 0});
  // He is nearer here than the 2 that alarms her at the end, so distance cannot be why she misses
  // him.
  StandBeforeHer(-1.5f);
  RunSeconds(1);
  StandBeforeHer(5.5f);  // in the lounge
  RunSeconds(1);
  EXPECT_FALSE(Teacher().isAlert);
  StandBeforeHer(2);
  EXPECT_TRUE(RunUntil([] { return Teacher().isAlert; }, 0.3f));
}

TEST_F(ChaseTest, HavingLostHimSheGoesBackToTheSameTask) {
  Begin({TaskName::SitOnSofa1});
  RunSeconds(1);
  StandBeforeHer(3);
  // Run is written in full because inside a fixture the bare name finds the Run method of
  // testing::Test first.
  ASSERT_TRUE(RunUntilShe(Enemy_States::Run, 1));
  EXPECT_TRUE(Movement().isSprinting);
  PutPlayerAt("Street/PlayerStart");
  // Her music is louder than the house's, so it comes in and goes gradually.
  const AudioSource& music = *Hub().alertComponent->chaseSound;
  ASSERT_TRUE(RunUntil([&] { return music.IsPlaying(); }, 1));
  EXPECT_LT(music.volume, 0.1f);
  ASSERT_TRUE(RunUntilShe(LookAround, 3));
  EXPECT_FALSE(Movement().isSprinting);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(RunUntil([&] { return !music.IsPlaying(); }, 2.1f));
  EXPECT_TRUE(RunUntilShe(Sit));
  // Still one entry: the interrupted task was taken up again, not logged as a second one.
  EXPECT_EQ(Teacher().taskManager->trackOfDoneTasks.size(), 1U);
}

TEST_F(ChaseTest, NoPendingStepWalksHerOutOfACatch) {
  Begin({TaskName::yawn});
  ASSERT_TRUE(RunUntilShe(Yawn));
  RunSeconds(2);
  StandBeforeHer(1.5f);
  ASSERT_TRUE(RunUntilShe(Attack, 2));
  EXPECT_FALSE(Hub().IsInputAllowed);
  // She was caught in mid-yawn, so steps of the yawn may still be scheduled. These seconds give
  // them time to come due.
  RunSeconds(3.5);
  EXPECT_EQ(State(), Attack);
}

// She turns about the upright alone, to face his view, and steps back only where the view would stand inside her.
TEST_F(ChaseTest, AtTheCatchSheTurnsToHisViewAndStaysPutUnlessTheViewIsInsideHer) {
  Begin({TaskName::yawn});
  RunSeconds(1);
  SceneObject& her = Teacher().Object();
  // At 0.7 she keeps her place; at 0.2 she must back away until 0.4 is left, the same limit that
  // the check on her movement uses.
  for (const auto& [apart, left] : {std::pair{0.7f, 0.7f}, {0.2f, 0.4f}}) {
    // The slight pitch of 4 and roll of 2 must survive, which shows that only her yaw is turned.
    her.SetEuler({4, 30, 2});
    Hub().player->SetPosition(her.Position() + Vec3(1, 0, 0) * apart);
    const Vec3 place = her.Position();
    Teacher().onLevelFailed();
    const Vec3 gap = Flat(Hub().playerCam->Parent()->Position() - her.Position());
    EXPECT_NEAR(Length(gap), left, 0.05f) << apart;
    EXPECT_EQ(Distance(Flat(place), Flat(her.Position())) > 0.01f, apart < 0.4f) << apart;
    EXPECT_NEAR(AngleBetween(her.Forward(), Normalized(gap)), 0, 5) << apart;
    EXPECT_NEAR(SignedAngle(her.Euler().x), 4, 0.5f) << apart;
    EXPECT_NEAR(SignedAngle(her.Euler().z), 2, 0.5f) << apart;
  }
}

TEST_F(ChaseTest, AnOrderedChaseFindsHimAnywhere) {
  Begin();
  PutPlayerAt("Bathroom/Centre");
  // The true asks for a chase that goes on without sight of him.
  Teacher().Alert(Hub().player, true);
  EXPECT_TRUE(RunUntilShe(Attack, 20));
}

TEST_F(ChaseTest, ALevelCanCallAnOrderedChaseOffWithALineOfHers) {
  Begin();
  Teacher().Alert(Hub().player, true);
  RunSeconds(0.5);
  Build("{DisableContinuousChaseOfNeighbour: {}, DialoguePlayer: {dialogueToPlay: voice/growl}}");
  // The checks follow Build with no time run between, so both components must act as soon as they
  // are built.
  EXPECT_TRUE(Teacher().lipSyncSource->IsPlaying() && Teacher().lipSyncSource->clip == Sound("voice/growl"));
  EXPECT_FALSE(Teacher().isAlert || Teacher().continuousChase);
}

TEST_F(ChaseTest, AStunnedTeacherStillCatchesWhichThawsHer) {
  Begin({TaskName::SitOnSofa1});
  RunSeconds(1);
  StandBeforeHer(3);
  ASSERT_TRUE(RunUntilShe(Enemy_States::Run, 1));
  Hub().stunnModule->Stunned();
  ASSERT_TRUE(Teacher().stunned);
  StandBeforeHer(1);
  ASSERT_TRUE(RunUntilShe(Attack, 1));
  EXPECT_FALSE(Teacher().stunned);
}

TEST_F(ChaseTest, AStunNeedsRangeAndAChargeAndFreezesHerFor13Seconds) {
  Begin({TaskName::SitOnSofa5, TaskName::SitOnSofa1});
  RunSeconds(1);
  Hub().stunnModule->Stunned();
  EXPECT_FALSE(Teacher().stunned);
  PutPlayerAt("Lounge/Centre");
  Hub().stunnModule->Stunned();
  // This press finds her already frozen, and the charges are counted after it, so a change in what
  // it costs would show.
  Hub().stunnModule->Stunned();
  EXPECT_EQ(PreferenceManager::GetStunCounter(), 1);
  const Vec3 place = HerPlace();
  // The two waits straddle the 13 s: after 12.9 she is on exactly the same spot, after 13.9 she
  // has left it.
  RunSeconds(12.9);
  EXPECT_EQ(HerPlace(), place);
  RunSeconds(1);
  EXPECT_NE(HerPlace(), place);
  PreferenceManager::SetStunCounter(0);
  // He has not moved since the stun that worked, so the empty counter is what must stop this one.
  Hub().stunnModule->Stunned();
  EXPECT_FALSE(Teacher().stunned);
}

}  // namespace
}  // namespace fm
