/*
 * Works the doors, locks, cupboards and props of the house as the player or the teacher would, and
 * checks the state they settle in. A test finds a fitting by name or type, calls its interaction,
 * then runs enough frames or seconds for the timed part to finish before it reads an angle, a flag
 * or a sound. With the door, the radio, the clock and the horse a second interaction undoes the
 * first, so the number of calls before a check matters.
 */
#include <set>

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "interaction/doors/closet_doors_open.h"
#include "interaction/doors/door_manual.h"
#include "interaction/doors/interactable_door.h"
#include "interaction/locks/door_lock_manager.h"
#include "interaction/locks/padlock.h"
#include "interaction/locks/player_enterence_tracker.h"
#include "interaction/locks/window_lock_manager.h"
#include "interaction/props/appliances.h"
#include "interaction/props/swinging_props.h"
#include "interaction_test.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"

namespace fm {
namespace {

using FittingsTest = InteractionTest;

// Profiles hold these indexes, and a match names doors over the network.
TEST_F(FittingsTest, EntrancesKeepTheirIndexesAndDoorsTheirOwnNames) {
  const GameManager& hub = *GameManager::Instance;
  std::set<std::string> entrances;
  for (const PlayerEnterenceTracker* tracker : Scenes().FindAll<PlayerEnterenceTracker>()) {
    const int id = tracker->enterenceId;
    // Doors and windows are numbered apart, so 0 is both FrontDoor and LoungeWindow; at() throws
    // on an index that is not in its list.
    const SceneObject& listed = tracker->enterenceType == EnterenceType::door
                                    ? hub.doorLockManager->allDoors.at(id)->Object()
                                    : hub.windowLockManager->allWindows.at(id)->Object();
    EXPECT_EQ(tracker->Object().Parent(), &listed);
    entrances.insert(fmt::format("{} {}", id, listed.Name()));
  }
  // A superset lets entrances be added, while these ten must keep their indexes.
  EXPECT_THAT(entrances, testing::IsSupersetOf({"0 FrontDoor", "1 BackDoor", "2 GardenDoor", "3 ShedDoor",
                                                "4 SaunaDoor", "0 LoungeWindow", "1 DiningRoomWindow",
                                                "2 PianoRoomWindow", "3 ShedWindow", "4 SaunaWindow"}));
  for (const DoorManual* door : Scenes().FindAll<DoorManual>()) {
    EXPECT_EQ(Scenes().FindByName(door->Object().Name()), &door->Object());
  }
}

TEST_F(FittingsTest, StoredNonsenseIsSkippedAndAnOpenPadlockTakesNoKey) {
  DoorLockManager& locks = *GameManager::Instance->doorLockManager;
  // Two indexes out of range, then a colour outside the enum for door 1, then a good entry: the
  // bad ones must not keep door 0 from its blue lock, which the key is tried on below.
  locks.LockDoors({{-1}, {99}, {1, static_cast<doorKeyColor>(7)}, {0, doorKeyColor::BLUE}});
  locks.PlaceTrapsNearDoors({{99, doorKeyColor::RED, true}});
  GameManager::Instance->windowLockManager->LockWindows({{99}});
  EXPECT_FALSE(locks.allDoors[1]->isLocked);

  DoorLocked& padlock = *locks.allDoors[0]->LockOnDoor;
  ItemCollection& key = AddItem("bluedoorkey");
  ASSERT_TRUE(padlock.CheckDependency(&key));
  padlock.ApplyItem(key, nullptr, true);
  // The same key fitted before it was applied, so this refusal comes from the open lock and not
  // from a wrong colour.
  EXPECT_FALSE(padlock.CheckDependency(&key));
}

TEST_F(FittingsTest, ADoorSwingsAwayFromThePlayer) {
  DoorManual& door = *Named("FrontDoor").Get<DoorManual>();
  for (const auto& [side, yaw] : {std::pair{"FrontDoorOutside", -90}, {"FrontDoorInside", 90}}) {
    Surroundings::Player().Object().SetPosition(Named(side).Position());
    RunFrames(3);
    door.InterActDoor();
    RunSeconds(2);
    EXPECT_NEAR(SignedAngle(door.doorPivot->LocalEuler().y), yaw, 1);
    // Shuts the door again, so that the swing from the other side starts from closed.
    door.InterActDoor();
    RunSeconds(2);
  }
}

// Of what was under view before, only the throw at her outlasts the look away.
TEST_F(FittingsTest, ATapGoesToWhatIsUnderViewNowAndToTheThrowStillBound) {
  const ItemCollection& apple = Collect(AddItem("fruit"));
  SceneObject& door = Add("{BoxCollider: {}, DoorManual: {}}");
  SceneObject& teacher = Add("{BoxCollider: {}}");
  teacher.SetParent(GameManager::Instance->neighbor);
  SceneObject& drawer = Add("{BoxCollider: {}, EnvironmentInteractable: {isIterative: false}}");
  // The teacher comes first to bind the throw, as the crosshair shows. Door and drawer then take
  // the view in turn, and the one tap must use the drawer and throw the apple but leave the door
  // shut.
  Present(teacher);
  ASSERT_TRUE(Surroundings::Hud().isCrossHairFocused());
  Present(door);
  Present(drawer);
  TapInteract();
  RunSeconds(0.5);
  EXPECT_FALSE(drawer.Get<InteractableItem>()->isInteractable);
  EXPECT_FALSE(door.Get<DoorManual>()->isOpen);
  EXPECT_FALSE(apple.IsCarried());
}

TEST_F(FittingsTest, ACupboardAdoptsItsPlaceholder) {
  // The vase is named on the placeholder but goes when the real cupboard is used, which shows that
  // the settings moved over. The delay is 0.5 s, hence the wait of 0.6 s.
  Build(R"({from: placers/placeholder, at: Hall/Cupboard, with: {as: ClosetDoorsOpen, item: CABIN},
            ClosetDoorsOpen: {objectsToDisable: LooseVase, objectsDisableTime: 0.5}})");
  RunFrames(3);
  Named("Hall/Cupboard").Get<ClosetDoorsOpen>()->OnInteraction();
  RunSeconds(0.6);
  EXPECT_FALSE(Named("LooseVase").IsActive());
}

TEST_F(FittingsTest, ADoorAdoptsItsPlaceholder) {
  Build(R"({from: placers/door_placeholder, at: BackDoor,
            DoorManual: {objectsToDisableOnOpen: LooseVase, timeForDisableObjectsOnOpen: 0}})");
  RunFrames(3);
  Named("BackDoor").Get<DoorManual>()->InterActDoor();
  RunFrames(2);
  EXPECT_FALSE(Named("LooseVase").IsActive());
}

TEST_F(FittingsTest, SheOpensTheFridgeOnceAndShutsItBehindHer) {
  ClosetDoorsOpen& fridge = *Named("Kitchen/Fridge").Get<ClosetDoorsOpen>();
  SceneObject& teacher = Add("{tag: Enemy, SphereCollider: {radius: 0.2}}");
  const Vec3 away = teacher.Position();
  // Puts her inside the fridge's collider and takes her out again; the result is whether the door
  // stood open while she was there.
  const auto pass = [&] {
    teacher.SetPosition(fridge.Object().Get<BoxCollider>()->WorldBounds().Center());
    RunFrames(3);
    const bool openedAsSheCame = fridge.isDoorOpen;
    teacher.SetPosition(away);
    RunFrames(3);
    return openedAsSheCame;
  };
  EXPECT_TRUE(pass());
  EXPECT_FALSE(fridge.isDoorOpen);
  EXPECT_FALSE(pass());
  EXPECT_FALSE(fridge.isDoorOpen);
  fridge.OnInteraction();
  pass();
  EXPECT_FALSE(fridge.isDoorOpen);
}

TEST_F(FittingsTest, TheRadioForgetsATuneThatWasCutShort) {
  RadioOperator& radio = *Scenes().Find<RadioOperator>();
  radio.OnInteraction();
  radio.OnInteraction();
  RunSeconds(2);
  radio.OnInteraction();
  // With a tune of 30 s, the one cut short would have ended at 30 s, the last interaction comes at
  // 31 s and the second tune ends at 32 s. Were the old ending still pending, it would switch the
  // radio off at 30 s and the last call would start it again.
  RunSeconds(Audio().LengthOf(radio.Sound->clip) - 1);
  radio.OnInteraction();
  EXPECT_FALSE(radio.Sound->IsPlaying());
}

TEST_F(FittingsTest, PropsComeToRestAsTheyAreTold) {
  PendulumMovement& clock = *Scenes().Find<PendulumMovement>();
  clock.OnInteraction();
  RunSeconds(0.4);
  clock.OnInteraction();
  const float halted = SignedAngle(clock.Pendulum->LocalEuler().z);
  RunSeconds(1);
  EXPECT_NEAR(SignedAngle(clock.Pendulum->LocalEuler().z), halted, 0.01f);
  // Rules out a pendulum that did not move at all, whose angle would hold just as well.
  EXPECT_GT(std::abs(halted), 0.5f);
  EXPECT_LT(std::abs(halted), 6.5f);

  DoorBellRang& bell = *Scenes().Find<DoorBellRang>();
  const Vec3 rest = bell.BellButton->LocalEuler();
  bell.OnInteraction();
  RunSeconds(0.6);
  EXPECT_NEAR(SignedAngle(bell.BellButton->LocalEuler().x), bell.BellRotationValue.x, 0.1f);
  RunSeconds(1.1);
  // The button is back 1.7 s after the press. SignedAngle on both sides keeps 359 and -1 from
  // counting as different.
  EXPECT_NEAR(SignedAngle(bell.BellButton->LocalEuler().x), SignedAngle(rest.x), 0.1f);

  // A looping phrase would draw her to the piano for ever.
  PianoPlay& piano = *Scenes().Find<PianoPlay>();
  piano.audioType = AudioPlayType::LOOP_SOUND;
  piano.LoopDisableSoundRange = 2;
  piano.OnInteraction();
  // The range of 2 acts as seconds: the phrase still sounds at 1.5 s and is cut by 2.1 s.
  RunSeconds(1.5);
  EXPECT_TRUE(piano._audioSource->IsPlaying());
  RunSeconds(0.6);
  EXPECT_FALSE(piano._audioSource->IsEnabled() || piano._audioSource->IsPlaying());
}

TEST_F(FittingsTest, TheHorseRocksUntilItIsStopped) {
  ToyHorseMovement& horse = *Scenes().Find<ToyHorseMovement>();
  // Runs 0.2 s of its own, so it is called after the tilt checks, which count on whole seconds
  // since the start.
  const auto isRocking = [&] {
    const Quat before = horse.Object().Rotation();
    RunSeconds(0.2);
    return AngleBetween(before, horse.Object().Rotation()) > 1;
  };
  const auto pitch = [&] { return SignedAngle(horse.Object().LocalEuler().x); };
  const float rest = pitch();
  horse.OnInteraction();
  // To the first tilt and back, then to the second and back, and on.
  for (const float tilt :
       {horse.HorseRotationValue.x, rest, horse.HorseRotationValue2.x, rest, horse.HorseRotationValue2.x}) {
    RunSeconds(1);
    EXPECT_NEAR(pitch(), tilt, 1.5f);
  }
  EXPECT_TRUE(isRocking());
  horse.OnInteraction();
  EXPECT_FALSE(isRocking());
}

}  // namespace
}  // namespace fm
