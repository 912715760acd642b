/*
 * Builds small trigger zones from inline scene text, takes the player or the teacher
 * (Hub().neighbor) in and out of them, and checks what their scripts do to doors, sounds, objects
 * and the win. The usual path is that AddZone or Build makes the object, Bring puts a visitor into
 * it, RunSeconds lets the script's delay pass, and the object tree or IsWon shows the result.
 * Episode, level and the paint can are static values that decide some outcomes, so a test sets
 * them before it builds or visits the zone concerned. Zones made by AddZone share one spot, so a
 * single visit can set off several of them.
 */
#include <set>

#include "core/state/preference_manager.h"
#include "interaction/doors/closet_doors_open.h"
#include "interaction/doors/door_manual.h"
#include "level_objects/level_object_test.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"

namespace fm {

namespace {

using ZoneTest = LevelObjectTest;

// Sending this object OnInteraction is what counts as mixing the bottle; building it is not
// enough. Its one animator, which BottleMixing refers to as its own, stays disabled.
constexpr const char* kMixture = R"({BottleMixing: {anim: ., leftBottle: Bottle, enemyEnabledCollider: .},
  Animator: {enabled: false, graph: {layers: [{states: {Rest: still}}]}}, children: [{name: Bottle}]})";

TEST_F(ZoneTest, HerAngerWinsAFifthLevelOnlyOnceTheBottleIsMixed) {
  Constant::CurrLevel = 5;
  AddZone("AngryAnimation: {}");
  // The wait leaves room for a win that comes some seconds after the visit, so a false result
  // means that none is on its way.
  const auto winsOnVisit = [&] {
    Bring(Hub().neighbor);
    SendAway(Hub().neighbor);
    RunSeconds(5.1);
    return IsWon();
  };
  Hub().player->SetPosition(Named("Shed/Centre").Position());
  EXPECT_FALSE(winsOnVisit());
  SceneObject& mixture = Build(kMixture);
  // The bottle is there but has not been mixed, so this visit must still fail to win.
  EXPECT_FALSE(winsOnVisit());
  mixture.Send("OnInteraction");
  EXPECT_TRUE(winsOnVisit());
}

TEST_F(ZoneTest, DyedHairSendsHerRunning) {
  // The bottle is mixed before the zone exists, so the zone cannot depend on hearing the event
  // itself.
  Build(kMixture).Send("OnInteraction");
  AddZone(R"(ChangeHairColorClass: {target: Away, camForHairChangeView: HairView, mordraDialogue: .}, AudioSource: {},
    children: [{name: Away, position: [6, 0, 0]}, {name: HairView, active: false}])");
  Bring(Hub().neighbor);
  RunSeconds(5);
  EXPECT_LT(Distance(HerPlace(), Named("Away").Position()), 0.5f);
  EXPECT_TRUE(Named("HairView").IsActive());
}

TEST_F(ZoneTest, TheCarCarriesHerToWhereSheGetsOut) {
  AddZone("name: Car, CarScript: {carSound: .}, AudioSource: {}, rotation: [0, 0, 90]");
  // This second zone lies six units along from the car. Meeting it gives her back at Hall/Spot2
  // within three seconds, where a car that meets no such zone keeps her for twenty.
  Build("{from: levels/zone, position: [16, -1, -10.5], RespawnEnemy: {Position: Hall/Spot2}}");
  Bring(Hub().neighbor, kSpot - kRight);
  EXPECT_FALSE(Hub().neighbor->IsActive());
  ASSERT_TRUE(RunUntil([] { return Hub().neighbor->IsActive(); }, 3));
  EXPECT_LT(Distance(HerPlace(), Named("Hall/Spot2").Position()), 0.1f);
  RunSeconds(10.1);
  EXPECT_TRUE(IsWon());
}

TEST_F(ZoneTest, DoubleDoorsEndSquareEvenWhenSheComesBackAtOnce) {
  const std::string leaves = "children: [{name: L}, {name: R}]";
  // Both doors stand on the same spot and get the same two visits. This one toggles, so the first
  // visit opens it and the second brings it back to 0.
  SceneObject& toggled = AddZone("OpenDoor: {leftDoor: L, RightDoor: R}, " + leaves);
  // This one opens on a visit and closes by itself: it is still open 2 s after the last visit,
  // with its leaves at -90 and 90, and shut at 5.5 s.
  SceneObject& timed = AddZone("DoorController: {LeftDoor: L, RightDoor: R}, " + leaves);
  for (int visit = 0; visit < 2; ++visit) {
    Bring(Hub().neighbor);
    Bring(Hub().neighbor, kSpot + kRight * 4.0f);
  }
  RunSeconds(2);
  EXPECT_NEAR(Yaw(toggled.Find("L")), 0, 0.1);
  EXPECT_NEAR(Yaw(timed.Find("L")), -90, 0.1);
  EXPECT_NEAR(Yaw(timed.Find("R")), 90, 0.1);
  RunSeconds(3.5);
  EXPECT_NEAR(Yaw(timed.Find("R")), 0, 0.1);
}

TEST_F(ZoneTest, EachZoneHeedsOnlyItsOwnVisitor) {
  // Each script shows its object to one visitor only, and forTeacher tells which of the two that
  // is.
  const struct {
    std::string script;
    bool forTeacher;
  } cases[] = {
      {"EnableObjectOnTrigger: {ObjectToEnable: Shown, ColliderToDetect: .}", true},
      {"ActionsOnPlayerInteraction: {objectsToEnable: Shown, timeForEnableObjects: 0}", false},
      {"TriggerForTrapReaction: {RedirectPoint: Shown}", false},
      {"SoundChange: {nightSound: ., exitCollider: Shown}, AudioSource: {}", false},
      {"ExitCollider: {internalSound: ., entranceCollider: Shown}, AudioSource: {}", false},
  };
  Teacher().DisableLineOfSight();
  for (const auto& [script, forTeacher] : cases) {
    SceneObject& zone = AddZone(script + ", children: [{name: Shown, active: false}]");
    // The wrong visitor goes first. The right one leaves the object shown, and a check after that
    // could no longer tell whether the wrong one had been ignored.
    for (const bool teacher : {!forTeacher, forTeacher}) {
      SceneObject* visitor = teacher ? Hub().neighbor : Hub().player;
      const Vec3 home = visitor->Position();
      Bring(visitor);
      EXPECT_EQ(zone.Find("Shown")->IsActiveSelf(), teacher == forTeacher) << script;
      Bring(visitor, home);
    }
    // The next zone takes the same spot, where this one would still react to its visitors.
    zone.DestroyNow();
  }
}

// The house's own zone: each side's ambience is on, at its whole volume, in the frames in which he crosses.
TEST_F(ZoneTest, TheHousesAmbienceSwitchesAtOnceAtItsWalls) {
  const Vec3 street = Hub().player->Position();
  AudioSource& out = *Named("Indoors/OutdoorAmbience").Get<AudioSource>();
  RunSeconds(1.1);  // for the outside to come in with the level
  ASSERT_TRUE(out.IsPlaying());
  // The outside volume, reached after it has come in with the level, is the measure for both
  // sides. No wait follows a crossing below, so a slow fade would show up as a lower volume.
  const float full = out.volume;
  // The second visit proves that a source which was stopped by a crossing starts again, and at its
  // whole volume.
  for (int visit = 0; visit < 2; ++visit) {
    Bring(Hub().player, Named("Hall/Spot2").Position());
    AudioSource& in = *Named("Indoors/IndoorAmbience").Get<AudioSource>();
    EXPECT_FALSE(out.Object().IsActive());
    EXPECT_FALSE(out.IsPlaying());
    ASSERT_TRUE(in.Object().IsActive());
    EXPECT_TRUE(in.IsPlaying());
    EXPECT_EQ(in.volume, full);

    Bring(Hub().player, street);
    EXPECT_FALSE(in.Object().IsActive());
    EXPECT_TRUE(out.IsPlaying());
    EXPECT_EQ(out.volume, full);
  }
}

// Neither way starts the ambience of the side that he enters, so after going in and out both are stopped.
TEST_F(ZoneTest, TheWayInAndTheWayOutStopTheAmbienceOfTheSideLeftAndArmEachOther) {
  // The two closing braces end the AudioSource and the object that holds it, both opened in the
  // strings joined in front.
  const std::string ambience = "loop: true, volume: 0.8, playOnEnable: true}}";
  AudioSource& night = *Build("{name: Night, AudioSource: {clip: ambience/night, " + ambience).Get<AudioSource>();
  AudioSource& inside = *Build("{name: Inside, AudioSource: {clip: ambience/indoors, " + ambience).Get<AudioSource>();
  // WayOut starts inactive and lies four units along, which is just where the second Bring puts
  // the player. Each way switches itself off and the other on, so only one of them can react at a
  // time.
  SceneObject& door = Build(R"({name: Door, position: [10, 0, -10.5], children: [
    {name: WayIn, from: levels/zone, SoundChange: {nightSound: Night, exitCollider: WayOut}},
    {name: WayOut, from: levels/zone, active: false, position: [4, 0, 0],
      ExitCollider: {internalSound: Inside, entranceCollider: WayIn}}]})");
  RunFrames(2);
  Bring(Hub().player);
  EXPECT_FALSE(night.IsPlaying());
  EXPECT_TRUE(inside.IsPlaying());
  // An exact match shows that the way in did not turn the inside ambience down or begin a fade on
  // it.
  EXPECT_EQ(inside.volume, 0.8f);
  EXPECT_FALSE(door.Find("WayIn")->IsActive());
  EXPECT_TRUE(door.Find("WayOut")->IsActive());

  Bring(Hub().player, kSpot + kRight * 4.0f);
  EXPECT_FALSE(inside.IsPlaying());
  EXPECT_FALSE(night.IsPlaying());
  // The pair is back as it was built, ready for another way in.
  EXPECT_TRUE(door.Find("WayIn")->IsActive());
  EXPECT_FALSE(door.Find("WayOut")->IsActive());
}

TEST_F(ZoneTest, SheSpeaksAtAPointOnceAndSpringsTheWindow) {
  // The zone's text does not mention this object, so the tag is what the window script has to find
  // it by.
  Build("{name: Casement, tag: Trap_window}");
  SceneObject& zone = AddZone(R"(PlaySoundAtPoint: {audioToPlay: voice/hello, ColliderToDetect: .},
    OpenWindow: {Trap: .}, Animator: {enabled: false, graph: {layers: [{states: {Rest: still}}]}})");
  Bring(Hub().neighbor);
  EXPECT_EQ(Teacher().lipSyncSource->clip.name, "voice/hello");
  // The zone's collider is switched off by the first visit, and this is what keeps the line from
  // being said twice.
  EXPECT_FALSE(zone.Get<Collider>()->IsEnabled());
  RunSeconds(1.6);
  EXPECT_NEAR(Yaw(&Named("Casement")), -90, 0.1);
}

TEST_F(ZoneTest, TheLabDealsItsCardsToThreePlacesAndACardOpensItsDoor) {
  SceneObject& lab = AddZone(R"(LabObjects: {card1: One, card2: Two, card3: Three, cardPos: Places/*},
    children: [{name: LabView, active: false}, {name: One, from: levels/zone, active: false, CardState: {}},
      {name: Two, active: false}, {name: Three, active: false}, {name: Places, children: [{position: [0, 0, 1]},
      {position: [1, 0, 1]}, {position: [2, 0, 1]}, {position: [3, 0, 1]}, {position: [4, 0, 1]}]}])");
  // The door stands far above the floor with its collider off, so the player cannot touch it and
  // only the card can change it.
  SceneObject& door = Build("{position: [0, 50, 0], BoxCollider: {enabled: false}, DoorState: {doorCard: One}}");
  Bring(Hub().player);
  // The five places differ in x, from 0 to 4. Two cards dealt to one place would merge in the set
  // and leave fewer than three entries.
  std::set<float> places;
  for (const char* card : {"One", "Two", "Three"}) places.insert(lab.Find(card)->LocalPosition().x);
  EXPECT_EQ(places.size(), 3U);
  RunSeconds(4.1);
  EXPECT_TRUE(lab.Find("LabView")->IsActive());
  EXPECT_FALSE(door.Get<Collider>()->IsEnabled());

  lab.Find("One")->SetParent(nullptr);
  // The card is a zone of its own, so reaching it is what turns on the collider of the door that
  // names it.
  Bring(Hub().player, Named("One").Position());
  EXPECT_TRUE(door.Get<Collider>()->IsEnabled());
}

TEST_F(ZoneTest, APropSitsOnAHeadUntilItIsThrown) {
  // A Ref is held because the hat gets destroyed in this test, and the Ref then reads as false.
  const Ref<SceneObject> hat =
      &AddZone("PickObject: {}, RigidBody: {isKinematic: true}, SteadyForce: {enabled: false}");
  Hub().mhud->ThrowObject();
  SceneObject& head = AddZone("tag: Head, children: [{position: [0, 0.5, 0]}]");
  RunSeconds(2.1);
  ASSERT_TRUE(hat && hat->Parent() == &head);
  Hub().mhud->ThrowObject();
  RunSeconds(1);
  // The throw has to take the hat off the head and let it fall: it is below the floor after a
  // second, and destroyed a little over two seconds after the throw.
  EXPECT_LT(hat->Position().y, 0);
  RunSeconds(1.1);
  EXPECT_FALSE(hat);
}

TEST_F(ZoneTest, APuppetGrowsIntoAWin) {
  SceneObject& hands =
      AddZone("DetectionScript: {puppetEnableObject: Alive}, children: [{name: Alive, active: false}]");
  hands.Send("ReLifeAction");  // none has been found yet
  SceneObject& puppet = AddZone("tag: puppet");
  RunSeconds(1);
  // The call that came too early must not be saved up and used on the puppet once it appears.
  EXPECT_TRUE(puppet.IsActive());
  hands.Send("ReLifeAction");
  RunSeconds(1.6);
  EXPECT_TRUE(hands.Find("Alive")->IsActive() && !puppet.IsActive() && IsWon());
}

TEST_F(ZoneTest, ACakeIsOutOfReachUntilTheFridgeHasBeenOpen) {
  auto& fridge = *Named("Kitchen/Fridge").Get<ClosetDoorsOpen>();
  auto& cake = *Build("{position: [0, 50, 0], SphereCollider: {}, EnableCakeObject: {}}").Get<Collider>();
  RunFrames(2);
  EXPECT_FALSE(cake.IsEnabled());
  // The first tap opens the fridge and the second closes it. The cake stays within reach after
  // both, because it is having been open that counts.
  for (int tap = 0; tap < 2; ++tap) {
    fridge.OnInteraction();
    RunFrames(2);
    EXPECT_TRUE(cake.IsEnabled());
  }
}

TEST_F(ZoneTest, ThePlayerStirsAMirrorALockerAndAGrave) {
  const SceneObject& mirror =
      AddZone("MirrorEffect: {camEye: Eye}, LockerDoor: {}, children: [{name: Eye}, {name: LockerDoor}]");
  const SceneObject& grave = AddZone("GraveSoundEffect: {}");
  EXPECT_FALSE(mirror.Find("Eye")->IsActive());
  // The player is not brought here by the test: SetPlayerPosition moves him to Point, which is the
  // spot where the zones stand.
  Build("{SetPlayerPosition: {Point: ./Point}, children: [{name: Point, position: [10, 0, -10.5]}]}");
  RunSeconds(1);
  EXPECT_TRUE(mirror.Find("Eye")->IsActive());
  EXPECT_NEAR(Yaw(mirror.Find("LockerDoor")), -45, 3);
  EXPECT_FALSE(grave.IsActive());
  SendAway(Hub().player);
  EXPECT_FALSE(mirror.Find("Eye")->IsActive());
}

TEST_F(ZoneTest, MarkersActOnTheDoorsThatTheyTouch) {
  const SceneObject& plain = AddZone("DoorManual: {}");
  const SceneObject& keyed = AddZone("tag: KeyUnlockDoor, DoorManual: {}");
  const SceneObject& basement =
      AddZone("tag: KeyUnlockBasement, OpenDoor: {leftDoor: L, RightDoor: R}, children: [{name: L}, {name: R}]");
  const SceneObject& panel = AddZone("name: Panel");
  SceneObject& marker = AddZone("name: Panel, DisableDoor: {}, SecretDoor: {}, OpenDoorBasement: {}");
  // The second press must not undo the first: the basement leaf is still at 90 afterwards, not
  // back at 0.
  for (int press = 0; press < 2; ++press) marker.Send("OpenDoor");
  RunSeconds(1.1);
  EXPECT_FALSE(plain.Get<DoorManual>()->isClosedDoor);
  // The tag KeyUnlockDoor keeps this door closed under the same presses that open the plain one.
  EXPECT_TRUE(keyed.Get<DoorManual>()->isClosedDoor);
  EXPECT_NEAR(Yaw(basement.Find("R")), 90, 0.1);
  EXPECT_FALSE(panel.IsActive());
  // The lock comes in last, when the plain door is open, so closing it again can only be the
  // lock's work.
  AddZone("DoorLock: {}");
  RunFrames(3);
  EXPECT_TRUE(plain.Get<DoorManual>()->isClosedDoor);
}

TEST_F(ZoneTest, SomeDoorsDifferInOneLevel) {
  Constant::CurrEP = 3;
  // In the third episode level 4 leaves the door disabled and shut, while level 7 leaves it
  // enabled and open. The level is set before the door is built, and the door is read straight
  // after that.
  for (const int level : {4, 7}) {
    Constant::CurrLevel = level;
    const auto& door =
        *AddZone("DoorManual: {}, KnockableDoor: {IsDoorKnockable: true}, OpenBasementDoor: {basementDoor: .}")
             .Get<DoorManual>();
    EXPECT_EQ(door.IsEnabled(), level != 4);
    EXPECT_EQ(door.isOpen, level == 7);
  }
}

TEST_F(ZoneTest, DoorsAreBoundedOnlyInTheFirstEpisode) {
  for (const int episode : {2, 1}) {
    Constant::CurrEP = episode;
    SceneObject& door = Build("{DoorManual: {}, LevelBoundedArea: {doorsGameObjects: .}}");
    // The bounding script needs a frame before its effect on the door can be read.
    RunFrames(1);
    EXPECT_EQ(door.Get<DoorManual>()->isClosedDoor, episode == 1);
  }
}

TEST_F(ZoneTest, AWallIsVandalizedOnlyWithTheCan) {
  AddZone("Vandalize: {}");
  // The pass without the can goes first, since a win from the other pass would still stand.
  for (const bool hasCan : {false, true}) {
    PreferenceManager::paintSpray = hasCan;
    Bring(Hub().player);
    SendAway(Hub().player);
    // A win is due about five seconds after the visit: not yet at 4.5 s, but there at 5.1 s.
    RunSeconds(4.5);
    EXPECT_FALSE(IsWon());
    RunSeconds(0.6);
    EXPECT_EQ(IsWon(), hasCan);
  }
}

TEST_F(ZoneTest, PaintOnTheFloorHaltsHerAndNeitherReactionWinsUnbidden) {
  for (const std::string script : {"VandalizeReaction", "VandalizeFloorReaction"}) {
    // The speed is set to 1 in each pass, so that a 0 afterwards is a halt by this zone and a 1
    // means that she was left alone.
    Teacher().NavAgent->speed = 1;
    AddZone("name: " + script + ", " + script + ": {}");
    Bring(Hub().neighbor);
    EXPECT_EQ(Teacher().NavAgent->speed, script == "VandalizeReaction" ? 1 : 0);
    SendAway(Hub().neighbor);
  }
  EXPECT_FALSE(IsWon());
  // The visits alone have won nothing; the win comes when LevelComplete is sent to the reaction by
  // name.
  Named("VandalizeReaction").Send("LevelComplete");
  EXPECT_TRUE(IsWon());
}

TEST_F(ZoneTest, TheCarBringsHerBackToHerDayAfterTwentySeconds) {
  const SceneObject& car = AddZone("CarScript: {carSound: .}, AudioSource: {}");
  // Her day has to be running for the last check, in which she walks more than three units away
  // from the spot.
  Day().isDeactive = false;
  Teacher().DisableLineOfSight();
  Bring(Hub().neighbor);
  // The two checks close in on twenty seconds: she is still away at 19.8 s and back at 20.1 s,
  // when the car has gone.
  RunSeconds(19.8);
  EXPECT_FALSE(Hub().neighbor->IsActive());
  RunSeconds(0.3);
  EXPECT_TRUE(Hub().neighbor->IsActive() && !car.IsActive());
  EXPECT_TRUE(RunUntil([] { return Distance(HerPlace(), kSpot) > 3; }, 15));
}

TEST_F(ZoneTest, EachVisitOfThePlayerIsCounted) {
  AddZone("ObjectInteraction: {}");
  // Two visits by the player and one by the teacher must give 2. Sending the visitor away in
  // between makes the second visit a new entry.
  for (SceneObject* visitor : {Hub().player, Hub().player, Hub().neighbor}) {
    Bring(visitor);
    SendAway(visitor);
  }
  EXPECT_EQ(Constant::objectsCounter, 2);
}

}  // namespace

}  // namespace fm
