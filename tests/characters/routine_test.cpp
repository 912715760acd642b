/*
 * Plays the teacher's routine in a simulated house and checks where she goes, which task comes
 * next, and what hits and visits do to it. A test hands her tasks through Begin, or through Open
 * and then Hand when something must be set up before they are given. It then runs simulated time
 * until a state or flag appears, and checks places, task names and flags. Day() holds her current
 * task and countdown, Teacher() her task manager and cameras, and Hub() the shared parts of the
 * game, so a value written through them acts on the running scene.
 */
#include <set>

#include "characters/teacher/enemy_ai.h"
#include "characters/teacher/line_of_sight.h"
#include "core/level/level_data.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/opacity.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

using enum TaskName;

class RoutineTest : public QuietHouse {
 protected:
  /// Unseen, as her countdown to a visit runs out.
  void SendHerToThePlayer() {
    Named("Sight").SetActive(false);
    // ReduceCamera must run between the two assignments: it takes up the 3, which brings the visit
    // within the 4 seconds waited below, while 500 set before it would leave no visit to see.
    Day().remainingTimeValue = 3;
    Day().ReduceCamera();
    Day().remainingTimeValue = 500;
    ASSERT_TRUE(RunUntil([] { return Day().isMovingToPlayer; }, 4));
  }
};

TEST_F(RoutineTest, SheReachesEveryTaskWithHerCameraClearOfTheWalls) {
  Begin(EnumValues<TaskName>());
  Named("Sight").SetActive(false);
  std::set<TaskName> done;
  Day().OnWayPointReached.Add([&] { done.insert(Day().nextTask->taskName); });
  const SceneObject& camera = *Teacher().secondaryCamera;
  const LayerMask scenery = LayerMask::Only({}).With(Layer::Named("EnvColliders"));
  int blockedFrames = 0;
  RunUntil(
      [&] {
        const Vec3 chest = HerPlace() + kUp * 1.3f;
        const Vec3 toCamera = camera.Position() - chest;
        // The ray ends at the camera, so a wall behind the camera does not count.
        if (Physics().Raycast({chest, Normalized(toCamera)}, Length(toCamera), scenery, Triggers::Ignore))
          ++blockedFrames;
        // Tasks repeat, but the set counts each name once. The result of the wait is not asserted,
        // because the loop below names the tasks that were missed.
        return done.size() == 60;
      },
      40 * 60);
  for (const TaskName task : EnumValues<TaskName>()) EXPECT_TRUE(done.contains(task)) << NameOf(task);
  EXPECT_LT(blockedFrames, 30);  // a swinging door may cross the view
}

TEST_F(RoutineTest, SheSitsOnTheSeatAndLeavesItForwards) {
  Begin({HappyToWatchTvLessTime, yawn});
  ASSERT_TRUE(RunUntilShe(Enemy_States::HappyToWatchTV));
  RunSeconds(2);
  const SceneObject& seat = Named("Lounge/SofaSeat");
  EXPECT_LT(Distance(HerPlace(), seat.Position()), 0.02f);
  EXPECT_LT(AngleBetween(Day().body->Forward(), seat.Forward()), 1);
  ASSERT_TRUE(RunUntilShe(Enemy_States::Walk));
  RunSeconds(0.5);
  EXPECT_GT(seat.PointToLocal(HerPlace()).z, 0.3f);
}

TEST_F(RoutineTest, ChainsStayTogetherAndChanceKeepsOffThemAndOffTheScript) {
  Begin({PlaceBowlOnKitchenLowerTable, yawn});
  TaskManager& tasks = *Teacher().taskManager;
  // The list asks for the second link of a chain, yet she starts at its head; the link asked for
  // follows, and then yawn.
  EXPECT_EQ(Day().nextTask->taskName, GrabBowlFromStoveTable);
  for (const TaskName expected : {PlaceBowlOnKitchenLowerTable, yawn}) {
    EXPECT_EQ(tasks.GetNextTask()->taskName, expected);
  }
  Named("SitOnSofa1").Get<Task>()->isIterative = false;
  const Task* last = nullptr;
  for (int i = 0; i < 1000; ++i) {
    const Task* task = tasks.GetNextTask();
    // The script is used up here, so chance picks: not the task just done, not the scripted yawn,
    // and no link of a chain.
    ASSERT_TRUE(task && task != last && task->taskName != yawn && !task->nextTask && !task->previousTask);
    last = task;
  }
  EXPECT_EQ(std::ranges::count(tasks.trackOfDoneTasks, Named("SitOnSofa1").Get<Task>(), &Ref<Task>::Get), 1);
}

TEST_F(RoutineTest, ALevelsTaskReplacesTheHouses) {
  Open();
  const SceneObject& own = Build("{from: teacher/task, at: Kitchen/Centre, with: {task: yawn}}");
  Hand({yawn});
  EXPECT_EQ(Day().nextTask.Get(), own.Get<Task>());
}

TEST_F(RoutineTest, FindingNoTaskSheAsksAgain) {
  Open();
  Hub().enemyAI->enemyAI_Level = 20;
  Hand({});
  RunSeconds(3);
  EXPECT_FALSE(Day().nextTask);
  Hub().enemyAI->enemyAI_Level = 1;
  // She has to find a task within 1.1 seconds of one being allowed, which bounds the pause between
  // two tries.
  EXPECT_TRUE(RunUntilShe(Enemy_States::Walk, 1.1f));
}

TEST_F(RoutineTest, TheOpeningViewOpensAndClosesOnceThoughItsTasksRepeat) {
  Open();
  Hub().Level()->fullScreenStartTaskNum = 1;
  Hand({yawn, StandAndCheckHerNail1, yawn, StandAndCheckHerNail1, yawn, SitOnSofa4});
  EXPECT_TRUE(Day().isCameraEnlarged && !Hub().IsInputAllowed);
  RunFrames(3);
  EXPECT_TRUE(Day().isCameraEnlarged && !Hub().IsInputAllowed);
  const auto& history = Teacher().taskManager->trackOfDoneTasks;
  ASSERT_TRUE(RunUntil([&] { return history.size() == 3; }));
  // The wait has to run out: neither the view nor the input lock may return while yawn and the
  // nail check come round again.
  EXPECT_FALSE(RunUntil([] { return Day().isCameraEnlarged || !Hub().IsInputAllowed; }, 40));
  EXPECT_GE(history.size(), 5U);
}

TEST_F(RoutineTest, SheVisitsThePlayerAndGoesBackToHerTask) {
  Begin({SitOnSofa5});
  SendHerToThePlayer();
  ASSERT_TRUE(RunUntilShe(Enemy_States::Idle));
  EXPECT_LT(Distance(HerPlace(), Hub().player->Position()), 5.1f);
  EXPECT_TRUE(RunUntilShe(Enemy_States::Sit));
  EXPECT_EQ(Day().nextTask->taskName, SitOnSofa5);
}

// Each hit sends her back to the lounger, and lying down again must not start her rest afresh.
TEST_F(RoutineTest, HitsWhileSheRelaxesDoNotKeepHerOnTheLounger) {
  Begin({RelaxOnPoolChair1, yawn});
  Named("Sight").SetActive(false);
  ASSERT_TRUE(RunUntilShe(Enemy_States::RelaxOnPoolChair));
  const Vec3 lounger = Day().nextTask->Object().Position();
  const float rest = Day().nextTask->timeForDoingTask;
  for (const float lyingFor : {5.0f, 9.0f}) {
    RunSeconds(lyingFor);
    ASSERT_EQ(State(), Enemy_States::RelaxOnPoolChair);
    Day().CancelCalls();  // as a big item's hit does
    Teacher().EnemyActionsOnItemHitting(7);
  }
  // She has lain for 5 + 9 = 14 seconds, so a rest of 30 would have 16 left, plus 1 to spare. A
  // rest begun afresh at either hit would overrun this.
  EXPECT_TRUE(RunUntil([] { return Day().nextTask->taskName == yawn; }, rest - 14 + 1));
  RunSeconds(8);
  EXPECT_GT(Distance(HerPlace(), lounger), 2);
}

TEST_F(RoutineTest, SheSetsOffToVisitThePlayerWithoutAWord) {
  Begin({SitOnSofa5});
  SendHerToThePlayer();
  EXPECT_TRUE(Day().isMovingToPlayer);
  RunSeconds(1);
  EXPECT_EQ(Named("Toast/Plate").Get<Opacity>()->alpha, 0);
}

TEST_F(RoutineTest, InBotModeSheRoamsOnAfterPointsAndAfterAHit) {
  Begin();
  Day().isGhost = true;
  Named("Sight").SetActive(false);
  int arrivals = 0;
  Day().OnWayPointReached.Add([&] { ++arrivals; });
  ASSERT_TRUE(RunUntil([&] { return arrivals == 3; }, 200));
  ASSERT_TRUE(RunUntilShe(Enemy_States::Walk));
  Teacher().EnemyActionsOnItemHitting(2);
  // The handler is still attached and counts on from 3, so 5 means two more arrivals after the
  // hit.
  EXPECT_TRUE(RunUntil([&] { return arrivals == 5; }, 200));
}

}  // namespace
}  // namespace fm
