/*
 * Tests small scripts that set up a level or act on a timer: spawners, random locks, filters by
 * level number, the sky and its hours, delayed switches and a shake. Each test builds its script
 * from YAML, runs the frames or seconds it needs and reads the state of the objects. Timed changes
 * are checked shortly before and shortly after they are due, and random ones are repeated until
 * the possible results have shown up.
 */
#include <set>

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/lights.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

namespace fm {

namespace {

using SetUpTest = GameTest;

TEST_F(SetUpTest, SpawnersUseEachPointAtMostOnce) {
  CentralVariables::GAME_TYPE = gType::single;
  // There are three points to spawn on. Asking for 1.2 objects gives 2, so a fraction is rounded
  // up, and asking for 9 gives 3, one for each point.
  const std::pair<std::string, size_t> cases[] = {
      {"RandomObjectsSpawner: {spawnPositions: ./*, ObjectToSpawnPrefab: trials/spare_vase, numberOfObjectsToSpawn: "
       "1.2}",
       2},
      {"RandomObjectsSpawner: {spawnPositions: ./*, ObjectToSpawnPrefab: trials/spare_vase, numberOfObjectsToSpawn: 9}",
       3},
      {"SpawnRandomObjects: {pointsToSpawnOn: ./*, objectToSpawn: trials/spare_vase, numberOfObjectsToSpwn: 9}", 3}};
  for (const auto& [script, count] : cases) {
    Build("{" + script + ", children: [{position: [1, 0]}, {position: [2, 0]}, {position: [3, 0]}]}");
    RunFrames(1);
    std::set<float> places;
    while (SceneObject* vase = Scenes().FindByName("SpareVase")) {
      // The insertion fails if an earlier vase stood at the same x. Each vase is then destroyed,
      // so that the search by name finds the next one and the loop comes to an end.
      EXPECT_TRUE(places.insert(vase->Position().x).second);
      vase->DestroyNow();
    }
    EXPECT_EQ(places.size(), count) << script;
  }
}

TEST_F(SetUpTest, RandomLocksStayBelowTheirMaximum) {
  std::set<int> counts;
  for (int play = 0; play < 20; ++play) {
    const SceneObject& locks = Build(R"({DoorLocks: {doorLocks: ./*, minlockedDoor: 1, maxlockedDoor: 3},
      children: [{active: false}, {active: false}, {active: false}]})");
    RunFrames(1);
    counts.insert(static_cast<int>(std::ranges::count_if(locks.Children(), &SceneObject::IsActive)));
  }
  // The maximum of 3 is exclusive, so either 1 or 2 locks are active. With equal odds, twenty
  // plays miss one of these results about once in half a million runs.
  EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST_F(SetUpTest, AFilterRemovesItsObjectFromOneLevel) {
  const std::pair<std::string, int> filters[] = {{"DisableWindow: {}", 3},    {"DisableMe: {levelNum: 4}", 4},
                                                 {"SecretDoorEnable: {}", 5}, {"DisableCloset: {}", 6},
                                                 {"DisableDoorMat: {}", 8},   {"DisbaleNext: {}", 8},
                                                 {"DisablePicture: {}", 9},   {"DisableFreezer: {}", 10}};
  for (const auto& [script, level] : filters) {
    // The global level number is itself the loop variable, so the scripts read the current one as
    // they start. Each filter must switch its object off in one of the ten levels and leave it on
    // in the other nine.
    for (Constant::CurrLevel = 1; Constant::CurrLevel <= 10; ++Constant::CurrLevel) {
      const SceneObject& object = Build("{" + script + "}");
      RunFrames(1);
      EXPECT_EQ(object.IsActive(), Constant::CurrLevel != level) << script;
    }
  }
}

TEST_F(SetUpTest, TheSkyFollowsTheHoursInStepsAndStartsOverAtMidnight) {
  const Sky& sky = *Build(R"({Sky: {}, DayNightCycle: {sky: ., DayNightSlider: 22},
    TimeOfDayDriver: {PlaySpeed: 1, steppedInterval: 1}})")
                        .Get<Sky>();
  // The hour stands still until a full second has passed. Each step then adds about 1.25 hours: 22
  // becomes 23.25, and the next step reaches 24.5, which wraps round to 0.5.
  RunSeconds(0.9);
  EXPECT_EQ(sky.timeOfDay, 22);
  RunSeconds(0.2);
  EXPECT_NEAR(sky.timeOfDay, 23.25, 0.05);
  RunSeconds(1);
  EXPECT_NEAR(sky.timeOfDay, 0.5, 0.06);
}

TEST_F(SetUpTest, TheRadioStopsThoughItsSwitchHasGone) {
  const AudioSource& radio = *Build(R"({name: Radio, AudioSource: {clip: effects/radio, loop: true}, children: [
    {name: Point, active: false}, {name: Switch, children: [{children: [{TurnRadioOn: {Radio: Radio, NextPoint: Point}}]}]}]})")
                                  .Get<AudioSource>();
  // The script sits two levels below the switch, which is inactive by now. The radio still has to
  // be stopped between 9.9 and 10.1 seconds, so the stop must not depend on the switch staying
  // active.
  RunSeconds(9.9);
  EXPECT_TRUE(radio.IsPlaying() && Named("Point").IsActive() && !Named("Switch").IsActive());
  RunSeconds(0.2);
  EXPECT_FALSE(radio.IsPlaying());
}

TEST_F(SetUpTest, DelayedScriptsWaitTheirSecond) {
  Build(R"({EnableLevelObject: {LevelObjectName: Cat, WaitToEnableObject: 1},
    CatRepositioning: {ShouldUnParentObject: true, ObjectToUnParent: Cat},
    children: [{name: Cat, ShapeRenderer: {enabled: false}}]})");
  for (const bool isDue : {false, true}) {
    // The checks fall at 0.6 and 1.2 seconds, on either side of the one-second wait.
    RunSeconds(0.6);
    EXPECT_EQ(Named("Cat").Get<MeshRenderer>()->IsEnabled(), isDue);
    EXPECT_EQ(Named("Cat").Parent() == nullptr, isDue);
  }
}

TEST_F(SetUpTest, ATrapIsFlungFromItsParent) {
  Build(R"({name: Hand, children: [{name: Aim, position: [0, 0, 5]}, {name: Trap, BoxCollider: {},
    RigidBody: {isKinematic: true, useGravity: false}, AddForceOnMouseTrap: {ForceDirection: Aim}}]})");
  RunSeconds(0.2);
  EXPECT_EQ(Named("Trap").Parent(), nullptr);
  // The aim lies straight along z from the trap, so its whole speed shows in this one component.
  // The body starts out kinematic and has to be released before it can fly.
  EXPECT_NEAR(Named("Trap").Get<RigidBody>()->velocity.z, 4.4, 0.1);
}

TEST_F(SetUpTest, SeveralDrawsMayHitOneObjectTwice) {
  std::set<int> counts;
  // With equal odds, the second draw repeats the first in one play out of three and enables a
  // single object. Twenty plays almost surely show both results.
  for (int play = 0; play < 20; ++play) {
    const SceneObject& shelf = Build(R"({EnableRandomObject: {AllObjects: ./*, NoOfObjectsToEnable: 2},
      children: [{active: false}, {active: false}, {active: false}]})");
    RunFrames(1);
    counts.insert(static_cast<int>(std::ranges::count_if(shelf.Children(), &SceneObject::IsActive)));
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2));
}

TEST_F(SetUpTest, MaterialsTakeTheHoursColourUntilTheLevelEnds) {
  SceneObject& day = Build(R"({Sky: {}, DayNightCycle: {sky: ., DayNightSlider: 12,
    generalMaterialData: [{Mat: "padlock#Red", colorValues: {colorStartValue: [0, 0, 0], colorPeakValue: [1, 0, 0],
    colorEndValue: [1, 1, 0]}}]}})");
  LoadContext context;
  const auto material = ReadValue<MaterialRef>(Node::Scalar("padlock#Red"), context);
  // Read before the first frame, because the script changes the shared material itself and not a
  // copy of it.
  const Color own = material->color;
  RunFrames(1);
  // The weight is the hour divided by 24. At 12 that is 0.5 of the way from start to peak, and at
  // 18 it is 0.75 of the way from peak to end, which gives (1, 0.75, 0).
  EXPECT_EQ(material->color, Color(0.5f, 0, 0));
  day.Send("setTime", {"18"});
  EXPECT_EQ(material->color, Color(1, 0.75f, 0));
  day.DestroyNow();
  // The material outlives the day object, so without this reset its last tint would carry over
  // into the next level.
  EXPECT_EQ(material->color, own);
}

TEST_F(SetUpTest, ClipsAndTweensCanCallBackByName) {
  SceneObject& leaf = Build("{CallbackDoor: {}, EffectHandling: {}, BoxCollider: {enabled: false}}");
  // The method is reached by its name alone, as it is when a clip or a tween calls back.
  leaf.Send("enableDoorCollider");
  EXPECT_TRUE(leaf.Get<Collider>()->IsEnabled());
  leaf.Send("DisableObject");
  EXPECT_FALSE(leaf.IsActive());
}

// A shake in the parent's space, as a jelly on a tray that is carried: it ends where it stood on the tray. Its
// speed, not its time, says how long it lasts.
TEST_F(SetUpTest, AShakeJittersTheLocalPoseAndEndsWhereItBegan) {
  SceneObject& tray = Build(R"({name: Tray, rotation: [0, 90, 0], children: [{name: Jelly, position: [0, 1, 0],
    ShakeTween: {shakeMagnitude: [0, 0.3, 0.4], time: 3, speed: 1, EaseType: Linear}}]})");
  SceneObject& jelly = *tray.Find("Jelly");
  RunSeconds(0.2);
  EXPECT_NE(jelly.LocalPosition(), Vec3(0, 1, 0));
  // The magnitudes 0.3 and 0.4 lie on two axes, so the jelly can stray at most 0.5 from its place
  // (the root of 0.09 + 0.16).
  EXPECT_LT(Distance(jelly.LocalPosition(), Vec3(0, 1, 0)), 0.5f);
  // Moved in the middle of the shake: a shake in world space would bring the jelly back to where
  // the tray used to be.
  tray.SetPosition({3, 0, 0});
  RunSeconds(0.35);
  // After 0.55 seconds in all, the shake is over, although its time asks for 3.
  EXPECT_EQ(jelly.LocalPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(jelly.Position(), Vec3(3, 1, 0));
}

}  // namespace

}  // namespace fm
