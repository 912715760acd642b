/*
 * Tests level objects that have a button of their own, shown while the player's camera is in the
 * object's zone. A test builds the object at the common spot, brings the player there if the zone
 * matters, and presses the button or sends the object its message. What happened is then read from
 * the children A and B, from whether the player can walk, or from her way points. Other tests
 * check that faulty scripts are refused at load and that some buttons do nothing by themselves.
 */
#include "characters/routine/way_point.h"
#include "core/state/preference_manager.h"
#include "level_objects/level_object_test.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"

namespace fm {

namespace {

class OwnButtonTest : public LevelObjectTest {
 protected:
  static void Press(const SceneObject& object) { object.Find("OwnButton")->Get<Button>()->onClick.Raise(); }

  // Holds W for five frames and reports whether he moved more than 0.1 over the ground. The
  // movement controls are switched on first, so a false result means that something else is
  // holding him.
  bool CanWalk() {
    Hub().mhud->Toggle_MovementControls(true);
    const Vec3 start = Hub().player->Position();
    Input().SetKey(Key::W, true);
    RunFrames(5);
    Input().SetKey(Key::W, false);
    return Length(Flat(Hub().player->Position() - start)) > 0.1f;
  }
};

TEST_F(OwnButtonTest, APressRunsOnceHoweverOftenTheCameraHasEntered) {
  SceneObject& door = AddObject("InteractableAsDoor", "isIterative: true, door: A, doorOpenValue: [[0, 80, 0]]");
  door.Find("A")->SetActive(true);
  Bring(Hub().player);
  // A zone that is switched off reports no exit.
  for (const bool enabled : {false, true}) {
    // Off and on again makes the camera enter a second time without having left. If each entry
    // added a listener, one press would run twice.
    door.Get<Collider>()->SetEnabled(enabled);
    RunFrames(3);
  }
  // The door is iterative: the first press opens it to 80 degrees and the second closes it again.
  // A press that ran twice would upset this order.
  for (const float yaw : {80.0f, 0.0f}) {
    Press(door);
    RunSeconds(1.1);
    EXPECT_NEAR(Yaw(door.Find("A")), yaw, 0.1);
  }
  // Leaving once has to hide the button, even though the camera has entered twice.
  SendAway(Hub().player);
  EXPECT_FALSE(door.Find("OwnButton")->IsActive());
}

// Wherever he looks, as long as his camera is in its zone; the mouse's click stays the interact button's.
TEST_F(OwnButtonTest, ItsKeyPressesItWhileTheCameraIsInItsZone) {
  SceneObject& object = AddObject("Interactable", "objectsToEnable: A, objectsEnableTime: 0");
  // A stays active once it is switched on, so the cases that must leave it off come first: both
  // keys outside the zone, then the click inside it.
  for (const bool inside : {false, true}) {
    inside ? Bring(Hub().player, kSpot + kRight * 2.0f) : SendAway(Hub().player);
    const SceneObject& eye = *Hub().playerCam;
    // The target is placed behind the camera, which shows that the direction of his view plays no
    // part.
    object.Find("Target")->SetPosition(eye.Position() - eye.Forward());
    RunFrames(3);
    for (const Key key : {Key::Click, Key::E}) {
      // The key goes down and up before a frame has run, and the press must still count in the
      // frames that follow.
      Input().SetKey(key, true);
      Input().SetKey(key, false);
      RunFrames(5);
      EXPECT_EQ(object.Find("A")->IsActive(), inside && key == Key::E) << inside;
    }
  }
}

TEST_F(OwnButtonTest, ARefusedPressFreesAPlayerWhomTheApproachHasStopped) {
  PreferenceManager::setKeyTutorialValue(0);
  SceneObject& place = AddObject("BombPlacer", "DependencyObjectId: 42, target2: A, CinematicCamera: B");
  Bring(Hub().player, kSpot + kRight * 2.0f);
  EXPECT_FALSE(place.Find("OwnButton")->IsActive()) << "his view is still turning";
  RunSeconds(1.5);
  EXPECT_FALSE(CanWalk());
  // Key 42 is not in the inventory yet, so this press is refused. It leaves A inactive but must
  // still let the player go, or he would be stuck at the object.
  Press(place);
  EXPECT_TRUE(CanWalk());
  EXPECT_FALSE(place.Find("A")->IsActive());

  Hub().AddKeyToInventory(42);
  Press(place);
  EXPECT_TRUE(place.Find("A")->IsActive() && place.Find("B")->IsActive());
}

TEST_F(OwnButtonTest, AnApproachHoldsNobodyBehindAWall) {
  PreferenceManager::setKeyTutorialValue(0);
  AddObject("BombPlacer", "DependencyObjectId: 42, target2: A");
  // The wall stands at x = 11, halfway between the object at 10 and the player at 12. Without it,
  // the same approach holds him, as the test before this one shows.
  Build("{position: [11, 0, -10.5], BoxCollider: {size: [0.1, 6, 2]}}");
  Bring(Hub().player, kSpot + kRight * 2.0f);
  RunSeconds(1.5);
  EXPECT_TRUE(CanWalk());
}

TEST_F(OwnButtonTest, TheKeyChoosesWhatAPaperPlacementDoes) {
  // Two things vary independently. Keys 7 and 41 leave the paper in place without the camera, and
  // 46 and 49 do the reverse; of each pair, only the second arms her first way point.
  const struct {
    int key;
    bool camera, paperStays, armed;
  } cases[] = {{7, false, true, false}, {41, false, true, true}, {46, true, false, false}, {49, true, false, true}};
  for (const auto& [key, camera, paperStays, armed] : cases) {
    SCOPED_TRACE(key);
    auto& trigger = *Day().wayPointsData.front()->Object().Get<BoxCollider>();
    // Switched off in each round, so that finding it enabled later can only be the work of this
    // placement.
    trigger.SetEnabled(false);
    Hub().AddKeyToInventory(key);
    SceneObject& place =
        AddObject("GhostPaperPlacement", fmt::format("DependencyObjectId: {}, paper: A, CinematicCamera: B", key));
    place.Send("OnInteraction");
    // The way point is armed at once, while the paper and the camera are read after 2.1 seconds,
    // when the placement has run its course.
    EXPECT_EQ(trigger.IsEnabled(), armed);
    RunSeconds(2.1);
    EXPECT_EQ(place.Find("A")->IsActive(), paperStays);
    EXPECT_EQ(place.Find("B")->IsActive(), camera);
  }
}

TEST_F(OwnButtonTest, APlacementNeedsNoWayPoints) {
  // With an empty list there is no first way point to arm, and the paper must appear all the same.
  Day().wayPointsData.clear();
  Hub().AddKeyToInventory(45);
  SceneObject& place = AddObject("GhostPaperPlacement", "DependencyObjectId: 45, paper: A");
  place.Send("OnInteraction");
  EXPECT_TRUE(place.Find("A")->IsActive());
}

TEST_F(OwnButtonTest, PaintComesFromTheCanAndEndsWithItsLevel) {
  SceneObject& floor = AddObject("VandalizeFloor", "vandelize: A");
  SceneObject& can = AddObject("SprayPaint", "showLevelComplete: true, waitForLevelComplete: 1");
  // The floor is tried before the can has been used, and must stay unpainted.
  floor.Send("OnInteraction");
  EXPECT_FALSE(floor.Find("A")->IsActive());
  can.Send("OnInteraction");
  floor.Send("OnInteraction");
  EXPECT_TRUE(floor.Find("A")->IsActive());
  RunSeconds(1.1);
  EXPECT_TRUE(IsWon());
  // paintSpray is a static value that outlives the level, so the can has to clear it when it is
  // destroyed. Otherwise the next level would begin with paint in hand.
  can.DestroyNow();
  EXPECT_FALSE(PreferenceManager::paintSpray);
}

TEST_F(OwnButtonTest, TheFirstPickUpEndsWhenThePlayerHasTurnedToItsTarget) {
  PreferenceManager::setCollectTutorial(0);
  SceneObject& lesson = Build(R"(
    from: approach/pickup
    position: [10, 0, -10.5]
    with: {as: ToolCollectionTutorial, model: items/pin}
    ToolCollectionTutorial: {target: Goal}
    parts: {Thing: {children: [{name: Grip}]}}
    children: [{name: Goal, position: [3, 1, 0], ShapeRenderer: {shape: Cube, enabled: false}, ActionAfterRotateTutorial: {}}])");
  Bring(Hub().player, kSpot + kRight * 2.0f);
  RunSeconds(1.1);
  Press(lesson);
  RunSeconds(2);
  EXPECT_TRUE(Hub().mhud->rotateTutorialScreen->IsActiveSelf());
  // The goal stands at x = 13. Moving the player from 12 to 17 puts it on his other side, which
  // has the effect of a turn without touching the view.
  Hub().player->SetPosition(kSpot + kRight * 7.0f);
  RunSeconds(0.2);
  EXPECT_FALSE(Hub().mhud->rotateTutorialScreen->IsActiveSelf());
}

TEST_F(OwnButtonTest, ShortListsAreRefusedAtLoad) {
  // These scripts have lists that are empty, too short or without their partner. Two doors with a
  // single open value are one example, and a maximum of three locked doors with one lock is
  // another.
  for (const std::string script : {
           "Interactable: {objectsToEnable: [., .], objectsEnableTime: 1}",
           "InteractableAsDoor: {door: [., .], doorOpenValue: [[0, 90, 0]]}",
           "DoorLocks: {doorLocks: [.], maxlockedDoor: 3}",
           "ActionsOnPlayerInteraction: {objectsToDisable: .}",
           "LabObjects: {card1: ., card2: ., card3: ., cardPos: [., ., ., .]}, children: [{}]",
           "EnableObjectAfterDelay: {ObjectsToEnable: .}",
           "EnableRandomObjects: {AllObjects: []}",
           "SpawnRandomObjects: {objectToSpawn: trials/spare_vase, pointsToSpawnOn: []}",
       }) {
    EXPECT_THROW(Build("{" + script + "}"), ContentError) << script;
  }
}

TEST_F(OwnButtonTest, SomeButtonsDoNothingOfTheirOwn) {
  for (const std::string script : {"FreeCat", "Apply_Interactable", "LockedDoor"}) {
    SceneObject& object = AddObject(script, "objectsToEnable: A, objectsEnableTime: 0");
    Bring(Hub().player, kSpot + kRight * 2.0f);
    Press(object);
    RunFrames(3);
    // All three get the same fields. Only the locked door acts on them and hides its button; the
    // others leave A alone and keep their button on.
    const bool reacts = script == "LockedDoor";
    EXPECT_EQ(object.Find("A")->IsActive(), reacts) << script;
    EXPECT_EQ(object.Find("OwnButton")->IsActiveSelf(), !reacts) << script;
    // The objects share one spot, so each has to go before the next is built.
    object.DestroyNow();
  }
}

TEST_F(OwnButtonTest, OnlyAChairInAFirstLevelArmsHerWayPointsAndLeadsThePlayerBack) {
  Build("{name: Goal, from: teacher/way_point, with: {as: WayPoint}, at: Hall/Spot3}");
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    Constant::CurrLevel = level;
    auto& trigger = *Day().wayPointsData.front()->Object().Get<BoxCollider>();
    trigger.SetEnabled(false);
    SceneObject& chair = AddObject(
        "ChairWithPin", "DependencyObjectId: -1, backwardArrows: A, ForwardArrows: B, DestinationWaypoint: Goal");
    // B starts out active, so that switching it off can be seen.
    chair.Find("B")->SetActive(true);
    chair.Send("OnInteraction");
    EXPECT_EQ(trigger.IsEnabled(), level == 1);
    EXPECT_EQ(std::ranges::count(log, "event Is:: Tutorial:Step5"), 1);
    // The arrows change between 1.1 and 1.3 seconds after the message, so the first check must
    // still find A off.
    RunSeconds(1.1);
    EXPECT_FALSE(chair.Find("A")->IsActive());
    RunSeconds(0.2);
    EXPECT_EQ(chair.Find("A")->IsActive(), level == 1);
    EXPECT_EQ(chair.Find("B")->IsActive(), level != 1);
    chair.DestroyNow();
  }
}

TEST_F(OwnButtonTest, ALureCallsHerToItsPoint) {
  Build("{name: Call, from: teacher/way_point, with: {as: WayPoint}, at: Hall/Spot3, BoxCollider: {enabled: false}}");
  // TargetObject is the lure itself, which is why the call switches the lure off. The collider of
  // the way point starts disabled, and the call has to enable it before she can be drawn there.
  SceneObject& lure = AddObject("Apply_Interactable", "PlayAnimation: true, TargetObject: ., TargetPoint: Call");
  lure.Send("CallEnemy");
  EXPECT_FALSE(lure.IsActive());
  EXPECT_TRUE(Named("Call").Get<Collider>()->IsEnabled());
  EXPECT_TRUE(RunUntil([] { return Distance(HerPlace(), Named("Call").Position()) < 0.5f; }, 20));
}

}  // namespace

}  // namespace fm
