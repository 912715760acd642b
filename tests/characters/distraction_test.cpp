/*
 * Puts noises, items, points and traps in the way of a teacher who is walking to her first sofa,
 * and checks where she goes, what she does there and whether her day resumes. SetUp only gets her
 * moving, so most tests catch her on the way, and one that needs her seated waits for Sit first.
 * ExpectHerDayToGoOn is the shared ending for visits that must leave nothing behind.
 */
#include "characters/distraction/enemy_observence.h"
#include "characters/distraction/redirect_points_manager.h"
#include "characters/distraction/redirect_to_me.h"
#include "characters/teacher/enemy_ai.h"
#include "core/hud/hud.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

using enum Enemy_States;

class DistractionTest : public QuietHouse {
 protected:
  /// She sets off through the hall for the sitting room's sofa.
  void SetUp() override {
    // The second sofa gives her day somewhere to go when a visit outlasts the first sit.
    Begin({TaskName::SitOnSofa1, TaskName::SitOnSofa2});
    RunFrames(2);
  }

  // Switching the object on is what sets it to work. Tests that must time that moment themselves
  // call Build instead.
  static SceneObject& Show(const std::string& yaml) {
    SceneObject& object = Build(yaml);
    object.SetActive(true);
    return object;
  }

  // The item must be among those she remembers, because the search result is read directly.
  static float ChanceOf(ItemName item) {
    return std::ranges::find(Hub().enemyAI->enemyObservedItems, item, &std::pair<ItemName, float>::first)->second;
  }

  // She sits only when back at her tasks. The other two checks show that no visit is left over and
  // that she can notice things again, since a walk to an item turns the Attention collider off.
  void ExpectHerDayToGoOn() {
    EXPECT_TRUE(RunUntilShe(Sit));
    EXPECT_FALSE(Day().enemyObservence);
    EXPECT_TRUE(Named("Attention").Get<Collider>()->IsEnabled());
  }
};

TEST_F(DistractionTest, SheGoesToANoiseAndTrustsItLessNextTime) {
  const SceneObject& noise = Show("{from: teacher/noise, at: Kitchen/TableTop, with: {item: GONG}}");
  ASSERT_TRUE(RunUntilShe(LookAround));
  // Height is left out, as the noise lies on a table top and she stands on the floor.
  EXPECT_LT(Length(Flat(HerPlace() - noise.Position())), 1.5f);
  EXPECT_FALSE(noise.IsActive());
  // One visit leaves three quarters of the initial 100.
  EXPECT_EQ(ChanceOf(ItemName::GONG), 75);
  ExpectHerDayToGoOn();
}

TEST_F(DistractionTest, SheVisitsOnlyTheFirstItemThatSheSees) {
  Show("{from: teacher/marker, at: Hall/Spot2, with: {item: VASE}}");
  ASSERT_TRUE(RunUntilShe(DetectPrankStanding));
  Show("{from: teacher/marker, at: SittingRoom/Centre, with: {item: PLATE}}");
  ExpectHerDayToGoOn();
  // A visit would have lowered this to 75, so 100 proves that she passed the second item by.
  EXPECT_EQ(ChanceOf(ItemName::PLATE), 100);
}

TEST_F(DistractionTest, AWalkToAnItemThatIsTakenAwayEnds) {
  SceneObject& noise = Show("{from: teacher/noise, at: Kitchen/Centre, with: {item: GONG}}");
  ASSERT_TRUE(RunUntil([] { return Day().enemyObservence.Get(); }));
  noise.SetActive(false);
  ExpectHerDayToGoOn();
}

TEST_F(DistractionTest, AWalkToAnItemThatAStepOvertakesEnds) {
  ASSERT_TRUE(RunUntilShe(Sit));
  RunSeconds(12);
  // The wide range lets the noise reach her on the sofa, late enough in her sit that the day's
  // next step falls due during the walk.
  Show("{from: teacher/noise, at: Kitchen/Centre, with: {item: GONG, range: 20}}");
  ASSERT_TRUE(RunUntil([] { return Day().enemyObservence.Get(); }));
  ExpectHerDayToGoOn();
  EXPECT_EQ(Day().nextTask->taskName, TaskName::SitOnSofa2);
}

TEST_F(DistractionTest, APayoffThatShePassesBeforeItIsDuePlaysOnce) {
  Show("{from: teacher/payoff, at: SittingRoom/SittingRoomDoor, with: {does: Yelling, wait: 20, time: 60}}");
  // The limit of 15 s is shorter than the wait of 20, so only her passing the point can have set
  // it off.
  ASSERT_TRUE(RunUntilShe(Yelling, 15));
  // These 30 s run past the end of the wait but stay within the 60 of the payoff. A second start
  // would show as a change of state.
  EXPECT_FALSE(RunUntil([] { return State() != Yelling; }, 30));
}

TEST_F(DistractionTest, ATrapSpringsUnderHerFeetAndHoldsHerForAWhile) {
  const SceneObject& trap = Show("{from: teacher/trap_marker, at: SittingRoom/SittingRoomDoor}");
  ASSERT_TRUE(RunUntilShe(FootStepInAnimalTrap));
  RunSeconds(3);
  EXPECT_LT(Distance(HerPlace(), trap.Position()), 0.6f);
  ExpectHerDayToGoOn();
}

TEST_F(DistractionTest, ATrapOnHerWayToANoiseDoesNotLeaveHerDeaf) {
  Show("{from: teacher/noise, at: Kitchen/Centre, with: {item: GONG}}");
  Show("{from: teacher/trap_marker, at: Kitchen/KitchenDoor}");
  // Walking to the noise has switched her attention off; the trap that cuts the walk short must
  // switch it on again.
  ASSERT_TRUE(RunUntil([] { return !Named("Attention").Get<Collider>()->IsEnabled(); }));
  ASSERT_TRUE(RunUntilShe(FootStepInAnimalTrap));
  EXPECT_TRUE(Named("Attention").Get<Collider>()->IsEnabled());
}

TEST_F(DistractionTest, ATrapEndsAChaseAndThePlayersHurry) {
  Show("{from: teacher/trap_marker, at: Hall/FrontDoor}");
  // The chase is an ordered one, so losing sight of him cannot end it before the trap does.
  Teacher().Alert(Hub().player, true);
  ASSERT_TRUE(RunUntilShe(FootStepInAnimalTrap));
  EXPECT_FALSE(Teacher().isAlert || Movement().isSprinting);
}

TEST_F(DistractionTest, AHairColourPointKeepsHerOutOfTheInsetUntilSheArrives) {
  Show("{from: teacher/distraction, at: Hall/TableStand, with: {as: HairColorRedirection}}");
  RunSeconds(0.5);
  EXPECT_FALSE(Teacher().secondaryCamera->IsActive());
  ASSERT_TRUE(RunUntilShe(LookAround));
  EXPECT_TRUE(Teacher().secondaryCamera->IsActive());
}

TEST_F(DistractionTest, APayOffWinsOrFailsTheLevel) {
  Show("{from: teacher/payoff, at: Hall/TableStand, with: {time: 2}}");
  ASSERT_TRUE(RunUntilShe(Yelling));
  EXPECT_TRUE(Teacher().cameraForFullScreenReaction->IsActive());
  // The payoff's time of 2 runs from the yell: at 1.9 s the level is still open, at 2.1 s it is
  // won.
  RunSeconds(1.9);
  EXPECT_FALSE(Hub().mhud->HasLevelEnded());
  RunSeconds(0.2);
  EXPECT_TRUE(Hub().mhud->isLevelCompleted);
}

TEST_F(DistractionTest, AFullScreenPointThatContinuesGivesTheViewBackAndWorksAgain) {
  SceneObject& point = Build(R"(
from: teacher/distraction
at: Hall/TableStand
RedirectToMe: {shouldSecondaryCameraLargeOnReach: true})");
  const Camera& view = *Hub().playerCam->Get<Camera>();
  const float fieldOfView = view.fieldOfView;
  // The second round shows that the first left the point usable and the view as it was; the field
  // of view must match exactly.
  for (int time = 0; time < 2; ++time) {
    point.SetActive(true);
    ASSERT_TRUE(RunUntilShe(LookAround));
    EXPECT_FALSE(Hub().IsInputAllowed);
    ASSERT_TRUE(RunUntilShe(Walk, 2));
    EXPECT_EQ(view.fieldOfView, fieldOfView);
    EXPECT_TRUE(Hub().IsInputAllowed && Hub().mhud->HUDITems->IsActive());
    EXPECT_FALSE(Teacher().cameraForFullScreenReaction->IsActive());
    point.SetActive(false);
    // With the point off, she has time to walk on before it is shown again.
    RunSeconds(3);
  }
}

TEST_F(DistractionTest, APayOffTakesOverFromAVisitAtAnyMomentOfIt) {
  // With her sight off, she cannot spot him and turn the visit into a chase.
  Named("Sight").SetActive(false);
  Day().StartMovementToPlayer();
  ASSERT_TRUE(RunUntilShe(Idle));
  Show("{from: teacher/payoff, at: Hall/TableStand, with: {wait: 0}}");
  EXPECT_TRUE(RunUntilShe(Yelling));
  EXPECT_FALSE(Day().isMovingToPlayer);
}

TEST_F(DistractionTest, SheArrivesAtAPointThatSheStoodOnWhenAChaseEnded) {
  const SceneObject& point = Show("{from: teacher/payoff, at: Hall/TableStand, with: {wait: 0}}");
  RunSeconds(0.5);
  Teacher().Alert(Hub().player, false);  // he is out of sight, so she runs on to the point
  ASSERT_TRUE(RunUntilShe(LookAround));
  // She is set down on the point while still looking around, so no walk brings her to it. The
  // point must notice that she is already there.
  Hub().neighbor->SetPosition(point.Position());
  EXPECT_TRUE(RunUntilShe(Yelling, 6));
}

TEST_F(DistractionTest, AFadingPointMovesHerWhileTheScreenIsDark) {
  const Image& fade = *Build("{name: Blackout, Image: {color: [0, 0, 0, 0]}}").Get<Image>();
  Show(R"(
from: teacher/payoff
at: Pool/Poolside
with: {as: RedirectEnemyToMeUpdated, wait: 0}
RedirectEnemyToMeUpdated: {fadingImage: Blackout, positionOnRedirectStart: Pool/Centre})");
  // Beyond a z of 16 lies the pool. She is there within 1.1 s, too soon for a walk from the hall,
  // and the next check wants the screen almost black at that moment.
  ASSERT_TRUE(RunUntil([] { return HerPlace().z > 16; }, 1.1f));
  EXPECT_GT(fade.color.a, 0.94f);
  EXPECT_TRUE(RunUntilShe(Yelling, 6));
  EXPECT_LT(fade.color.a, 0.001f);
}

TEST_F(DistractionTest, StoppingAGroupSparesThePointsThatAreOn) {
  auto& manager = *Build(R"(
name: Points
RedirectPointsManager:
  redirectPoints:
    - {redirectPointIdentity: A, redirectPoint: Early, waitTime: 1}
    - {redirectPointIdentity: A, redirectPoint: Late, waitTime: 3}
children: [{name: Early, from: teacher/distraction}, {name: Late, from: teacher/distraction}])")
                       .Get<RedirectPointsManager>();
  manager.ShowRedirectPoint(SubIdentity::A);
  RunSeconds(2);
  // The stop falls at 2 s, between Early's wait of 1 and Late's of 3. By the checks at 4 s Late
  // would have come on, had its wait not been cancelled.
  manager.StopRedirectPoint(SubIdentity::A);
  RunSeconds(2);
  EXPECT_TRUE(Named("Early").IsActive());
  EXPECT_FALSE(Named("Late").IsActive());
}

}  // namespace
}  // namespace fm
