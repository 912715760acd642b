// The cameras and zones that a level may add to the house.
#include "characters/player/player_model_controller.h"
#include "interaction/doors/door_manual.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/timing/game_clock.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

using SceneCameraTest = GameTest;
using TeacherZoneTest = QuietHouse;

TEST_F(SceneCameraTest, AFollowCameraRisesOverAWall) {
  Build("{name: Hero}");
  const SceneObject& camera = Build("{name: Follower, CameraMovement: {player: Hero, relCameraPos: [0, 2, -4]}}");
  RunSeconds(6);
  EXPECT_LT(Distance(camera.Position(), {0, 2, -4}), 0.05f);
  // The wall stands between the hero and the camera's place at z = -4, and reaches up to y = 10,
  // so the camera cannot see over it from its usual side.
  Build("{name: Wall, position: [0, 0, -0.5], BoxCollider: {size: [4, 20, 0.2]}}");
  RunSeconds(6);
  // The camera ends straight above the hero. The offset [0, 2, -4] is about 4.47 long, and 3.97 is
  // half a unit less.
  EXPECT_LT(Distance(camera.Position(), {0, 3.97f, 0}), 0.05f);
}

TEST_F(SceneCameraTest, AnOrbitCameraIsDraggedRoundItsTargetWithinItsLimits) {
  Build("{name: Hero}");
  const SceneObject& camera = Build("{name: Orbiter, CameraOrbit: {target: Hero, distance: 5}}");
  Input().TouchDown(1, {300, 700});
  // The finger rests for two frames before it moves, so that the drag is measured from where it
  // went down.
  RunFrames(2);
  Input().TouchMove(1, {372, 500});
  RunFrames(2);
  EXPECT_NEAR(camera.Euler().x, 80, 0.1f);
  EXPECT_NEAR(camera.Euler().y, 40, 0.1f);
  // One check covers both distance and aim: the point 5 units ahead of the camera, its set
  // distance, must lie 1.7 above the hero's origin.
  EXPECT_LT(Distance(camera.PointToWorld(kForward * 5.0f), kUp * 1.7f), 0.01f);
}

TEST_F(SceneCameraTest, CinematicsRunTheirStepsInOrder) {
  // A Ref is kept because the object is gone by the end, and a Ref to a destroyed object tests
  // false, where a plain reference could not be asked.
  const Ref<SceneObject> army = &Build(R"(
name: Army
ArmyCinematic: {wait1: 1, wait2: 1, wait3: 1, wait4: 1, reload: Gun, Laugh: Gun, footsteps: Boots}
ScientistCinematic: {wait1: 1, wait2: 2, particalEffect1: Smoke, particalEffect2: Flash}
children:
  - {name: Gun, AudioSource: {clip: effects/explosion}}
  - {name: Boots, active: false, AudioSource: {}}
  - {name: Smoke, active: false}
  - {name: Flash, active: false})");
  // Both components count their waits one after another from the same start. At 1.2 seconds each
  // has passed its wait1; at 3.2 the scientist's 1 + 2 have brought up Flash; at 4.2 the army's
  // four waits, 4 seconds in all, are over.
  RunSeconds(1.2);
  EXPECT_TRUE(Named("Gun").Get<AudioSource>()->IsPlaying() && Named("Smoke").IsActive());
  EXPECT_FALSE(Named("Boots").IsActive() || Named("Flash").IsActive());
  RunSeconds(2);
  EXPECT_TRUE(Named("Boots").IsActive() && Named("Flash").IsActive());
  RunSeconds(1);
  EXPECT_FALSE(army);
}

TEST_F(TeacherZoneTest, ZonesOnHerWayActAsShePasses) {
  Begin({TaskName::SitOnSofa1});
  // Three scripts share one trigger box at the door she must pass, so a single crossing sets off
  // the door, the slower walk and the change of view.
  const DoorManual& door = *Build(R"(
name: Zone
at: SittingRoom/SittingRoomDoor
layer: IgnoreRays
BoxCollider: {size: [2, 3, 1], isTrigger: true}
EnemyDoorInteraction: {doorObj: ./Slider, doorPivot2: ./Slider, isSlider: true}
ActionAtAHurdle: {navAgentSpeedOnHurdle: 0.2, WaitForEnableNavMesh: 2}
LookAtTargetUpdated: {target: Teacher, CinematicCamera: ./Watcher}
children:
  - {name: Slider, DoorManual: {doorPivot: .}}
  - {name: Watcher, position: [1, 2, 1]})")
                                .GetInChildren<DoorManual>();
  // Before she reaches the zone the Watcher has the view: her own camera is off, and the Watcher
  // keeps turning towards her.
  RunSeconds(1);
  EXPECT_FALSE(Day().SecondaryCamera->IsActive());
  EXPECT_LT(AngleBetween(Named("Watcher").Forward(), HerPlace() - Named("Watcher").Position()), 1);

  ASSERT_TRUE(RunUntil([&] { return door.isOpen; }));
  // Gives the slide time to finish, while she is still slowed by the zone.
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(door.Object().LocalPosition().x, -1.3f);
  EXPECT_EQ(Day().navAgent->speed, 0.2f);
  EXPECT_TRUE(Day().SecondaryCamera->IsActive() && !Named("Watcher").IsActive());
  EXPECT_TRUE(RunUntil([&] { return !door.isOpen; }, 4));
  // Her usual speed has to be back by the time the door has closed behind her.
  EXPECT_EQ(Day().navAgent->speed, 1.5f);
}

TEST_F(TeacherZoneTest, AZoneShiftsHerRigWhileSheIsInsideAndSendsHerOn) {
  Begin({TaskName::SitOnSofa1});
  Build(R"(
at: Hall/Spot2
layer: IgnoreRays
BoxCollider: {size: 3, isTrigger: true}
CameraAngleChange: {Angle: 90, Pos: [0, 0.2, 0]}
DisableCamera: {CameraReference: InsetCamera}
HitMordra: {FinalPoint: Kitchen/Centre})");
  // The rig's local height is 0 until the zone adds its 0.2, so a height above 0 shows that she
  // has stepped in.
  ASSERT_TRUE(RunUntil([] { return Day().SecondaryCamera->LocalPosition().y > 0; }));
  EXPECT_FALSE(Teacher().secondaryCamera->IsActive());
  // Her task is on the sofa, so only the zone's FinalPoint can bring her to the kitchen.
  EXPECT_TRUE(RunUntil([] { return Distance(HerPlace(), Named("Kitchen/Centre").Position()) < 0.5f; }));
  // The kitchen lies outside the box, so the shift must have been taken back in full when she
  // left.
  EXPECT_EQ(Day().SecondaryCamera->LocalPosition(), Vec3(0));
}

TEST_F(SceneCameraTest, HandGoalsDrawAHandToItsTarget) {
  Build(R"(
model: cast/intruder
Animator: {graph: intruder}
CharacterIK: {Hand_Target_R: Handle, isActiveIK: true}
children: [{name: Handle, position: [0.15, 1.05, 0.25]}])");
  RunSeconds(2);
  EXPECT_LT(Distance(Named("RightHand").Position(), Named("Handle").Position()), 0.02f);
}

TEST_F(SceneCameraTest, AWholeFigureFollowsTheViewWithTorsoAndArms) {
  const SceneObject& figure = Build(R"(
model: cast/intruder
Animator: {graph: intruder}
PlayerModelController: {followObject: View, TorsoBone: Chest, LeftShoulderBone: LeftShoulder, RightShoulderBone: RightShoulder}
children: [{name: View, rotation: [350, 40, 0]}])");
  RunFrames(3);
  // The view's rotation is split: its turn of 40 goes to the whole figure, and its tilt of 350,
  // which is -10, to the chest alone. The shoulders turn by equal angles to opposite sides, 330
  // being -30.
  EXPECT_NEAR(figure.LocalEuler().y, 40, 0.1f);
  EXPECT_NEAR(Named("Chest").LocalEuler().x, 350, 0.1f);
  EXPECT_NEAR(Named("LeftShoulder").LocalEuler().y, 30, 0.1f);
  EXPECT_NEAR(Named("RightShoulder").LocalEuler().y, 330, 0.1f);
}

TEST_F(SceneCameraTest, TheModelSetsEachParameterAsItsTableSays) {
  SceneObject& figure = Build(R"(
Animator:
  graph:
    parameters: {FORWARD: Float, JUMP: Float, THROW_SH: Trigger, CROUCH: Float, ONGROUND: Float}
    layers: [{states: {Still: still}}]
PlayerModelController:
  animatorController:
    animationsType:
      - {animationType: FORWARD, parameterType: FLOAT}
      - {animationType: JUMP, parameterType: BOOL}
      - {animationType: JUMP, parameterType: FLOAT}
      - {animationType: THROW_SH, parameterType: TRIGGER})");
  PlayerAnimatorController& table = figure.Get<PlayerModelController>()->animatorController;
  const Animator& animator = *figure.Get<Animator>();
  // Each case passes value to the table and expects stored in the graph. A trigger is set whatever
  // the value, so 0 still stores 1. For a type with no entry both sign and fraction are dropped:
  // -2.7 gives 2, and 0.5 gives 0.
  const struct {
    AnimationType type;
    float value, stored;
  } cases[] = {
      {AnimationType::FORWARD, 0.5f, 0.5f},
      {AnimationType::JUMP, 1, 1},
      {AnimationType::JUMP, 0.99f, 0},  // only 1 is true, and the first entry of a type decides
      {AnimationType::THROW_SH, 0, 1},
      {AnimationType::CROUCH, -2.7f, 2},  // a type with no entry takes a whole number
      {AnimationType::ONGROUND, 0.5f, 0},
  };
  // The cases share one animator and their order counts: JUMP is 1 when 0.99 is played, so that
  // call has to write 0 and cannot pass by doing nothing.
  for (const auto& [type, value, stored] : cases) {
    const std::string_view name = EnumTableOf(type).NameOf(static_cast<int>(type));
    table.PlayAnimationType(type, value);
    EXPECT_EQ(animator.GetFloat(name), stored) << name << " " << value;
  }
}

TEST_F(SceneCameraTest, AHidingZoneShowsItsButtonAndAPanelHoldsTheGame) {
  Build("{from: levels/zone, tag: HideCollider}");
  SceneObject& hider = Build(R"(
position: [5, 0, 0]
CharacterMover: {}
PlayerCheck: {hideBtn: HideButton, TutorialPanel: Panel}
children: [{name: HideButton}, {name: Panel, active: false}])");
  // Outside, inside, outside. The button starts out active, so the first pass also shows that it
  // is hidden with no zone entered yet.
  for (const float x : {5.0f, 0.0f, 5.0f}) {
    hider.SetPosition({x, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Named("HideButton").IsActive(), x == 0);
  }
  hider.Send("ShowTutorialPanel");
  EXPECT_TRUE(Named("Panel").IsActive() && Clock().Scale() == 0);
  hider.Send("HideTutorialPanel");
  EXPECT_TRUE(!Named("Panel").IsActive() && Clock().Scale() == 1);
}

TEST_F(TeacherZoneTest, DoorsCloseBehindHerAndTurnSolidAgain) {
  Begin({TaskName::SitOnSofa1});
  // There are two doors here. The root's own script swings Toggled and is what Get returns;
  // EnemyDoorInteraction works Leaf, which hangs 50 units up, out of her way.
  const DoorManual& toggled = *Build(R"(
from: levels/zone
at: SittingRoom/SittingRoomDoor
DoorManualScript: {doorPivot: ./Toggled, doorOpeningValue: [0, 80, 0], doorOpenTime: 0.5}
EnemyDoorInteraction: {doorObj: ./Leaf, doorPivot: ./Leaf}
children:
  - {name: Toggled}
  - {name: Leaf, position: [0, 50, 0], DoorManual: {}, CallbackDoor: {}, BoxCollider: {enabled: false}})")
                                   .Get<DoorManual>();
  ASSERT_TRUE(RunUntil([&] { return toggled.isOpen; }));
  // Just longer than the doorOpenTime of 0.5, so the swing has reached its full 80 degrees.
  RunSeconds(0.6);
  EXPECT_NEAR(toggled.doorPivot->LocalEuler().y, 80, 0.1f);
  const Collider& leaf = *toggled.Object().Find("Leaf")->Get<Collider>();
  ASSERT_TRUE(RunUntil([&] { return !toggled.isOpen; }, 4));
  // The leaf is not solid yet at the moment the toggled door closes; its collider follows within
  // 1.2 seconds.
  EXPECT_FALSE(leaf.IsEnabled());
  EXPECT_TRUE(RunUntil([&] { return leaf.IsEnabled(); }, 1.2f));
}

TEST_F(TeacherZoneTest, TheReactionViewTakesTheInsetsPlaceWiderAndFollowsIt) {
  Begin({TaskName::SitOnSofa1});
  RunSeconds(1);
  SceneObject& inset = *Teacher().secondaryCamera;
  SceneObject& reaction = *Teacher().cameraForFullScreenReaction;
  float& insetView = inset.Get<Camera>()->fieldOfView;
  const float& reactionView = reaction.Get<Camera>()->fieldOfView;
  // This is a reference into the camera, so writing it changes the inset's view. The reaction view
  // is 15 degrees wider: 43.5 gives 58.5, and later 50 gives 65.
  insetView = 43.5f;
  reaction.SetActive(true);
  EXPECT_FALSE(inset.IsActive());
  EXPECT_EQ(reactionView, 58.5f);
  insetView = 50;
  // The reaction view is already on, so it must pick up the new width while running and not just
  // when it is switched on.
  RunSeconds(0.12f);
  EXPECT_EQ(reactionView, 65);
  reaction.SetActive(false);
  EXPECT_TRUE(inset.IsActive());
}

TEST_F(TeacherZoneTest, ABlockedCameraCutsToAClearSpot) {
  Begin();
  const SceneObject& camera = Build(R"(
name: Spy
at: Lounge/Centre
position: [0, 1.5, 0]
SecondaryCam: {cam: ., RaycastPos: Teacher, CameraPositions: Hall/Centre, layerContainingObjects: [Default, EnvColliders, Enemy]})");
  // No time is run after Build, so the camera must have cut to the hall while it was being set up.
  EXPECT_LT(Distance(camera.Position(), Named("Hall/Centre").Position()), 0.01f);
}

}  // namespace
}  // namespace fm
