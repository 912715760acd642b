/*
 * Plays the teaser scene through its controller, by direct calls, animation events and taps, and
 * checks health, stock, the bar and the lock. Most tests begin with Visit, which loads the scene
 * afresh, and then let simulated time pass to see what timers do. The lock, the health and the
 * stock are static, so they are read without going through an object, while the progress record
 * goes through the stored preferences and is what a later visit reads.
 */
#include "core/level/level_spawner.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/rewards/global_inventory.h"
#include "front_end/rewards/reward_item.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/stock/teaser_inventory_manager.h"
#include "teaser/teacher/teaser_animation_controller.h"
#include "teaser/teacher/teaser_animation_events.h"
#include "teaser/teacher/teaser_mode_health.h"
#include "teaser/touch/drag_and_touch.h"

namespace fm {
namespace {

using State = TeaserModeAnimations;

class TeaserTest : public GameTest {
 protected:
  // May be called again within a test: each call loads the scene anew, and the three frames let it
  // start up before it is used.
  void Visit() {
    PreferenceManager::SetTeaserModeFirstEntry(0);
    Scenes().LoadNow(Constant::SCENE::GAMEPLAY_TEASERMODE);
    RunFrames(3);
  }

  static TeaserModeUIController& Controller() { return *TeaserModeUIController::Instance; }
  static TeaserAnimationController& Teacher() { return *Controller().teaserAnimationController; }
  static bool IsLocked() { return TeaserModeUIController::isItemApplying; }
  // No frame runs between the blows, so a series lands at one moment and leaves no time for her to
  // mend.
  static void Hit(std::string_view part, int times) {
    for (int k = 0; k < times; ++k) Teacher().PlayRelatedAnimations(part, PropIndex::Hand);
  }
};

TEST_F(TeaserTest, SheFallsAtNoHealthAndIsWholeAgainAtOnce) {
  // In whole points, 40 health lasts for seven blows of 5 and ends with the eighth; at 3 a blow,
  // thirteen take 39 and the fourteenth finishes it.
  for (const auto& [part, blows] : {std::pair{"Face", 8}, {"Body", 14}}) {
    Visit();
    Hit(part, blows - 1);
    EXPECT_FALSE(IsLocked()) << part;
    Hit(part, 1);
    EXPECT_EQ(Teacher().reaction, State::Fall) << part;
    // Health is full again as soon as she falls, while the lock lasts about five seconds: still on
    // at 4.9, off at 5.1.
    EXPECT_EQ(TeaserModeHealth::health, 40);
    RunSeconds(4.9);
    EXPECT_TRUE(IsLocked());
    RunSeconds(0.2);
    EXPECT_FALSE(IsLocked());
  }
}

TEST_F(TeaserTest, TimeMendsHerHealthAndHerTemper) {
  Visit();
  Hit("RightLeg", 4);
  RunSeconds(2);
  Hit("RightLeg", 1);
  EXPECT_EQ(TeaserModeHealth::health, 37);
  EXPECT_EQ(Named("Mordra/Voice").Get<AudioSource>()->clip, Teacher().dragAndTouch->DialogueOnContinuousHits);
  // The four blows before the pause no longer count towards her temper. Of those after it, the
  // fourth is still a low hit and the fifth a high one; had the early ones counted, the first blow
  // after the pause would already have been the fifth.
  Hit("RightLeg", 3);
  EXPECT_EQ(Teacher().reaction, State::RightFootLowHit);
  Hit("RightLeg", 1);
  EXPECT_EQ(Teacher().reaction, State::RightFootHighHit);
}

TEST_F(TeaserTest, ADamagedRecordKeepsWhatCanBeRead) {
  const std::string cake = R"({"Name":"Cake","index":1,"quantity":42,"price":7})";
  // A whole record, one with entries that are no items and a hat that lacks fields, and one cut
  // off in the middle of an entry. The cake must come through in each.
  for (const std::string& record :
       {"[" + cake + "]", "[null,3," + cake + R"(,{"Name":"Hat","quantity":1}])", "[" + cake + R"(,{"Name":"Burger)"}) {
    SCOPED_TRACE(record);
    PreferenceManager::SetTeaserPropsProgress(record);
    Visit();
    EXPECT_EQ(Controller().Quantity[1]->text, "");  // the bar's labels are written a second into the visit
    RunSeconds(1);
    EXPECT_EQ(Controller().Quantity[1]->text, "42");
    EXPECT_EQ(TeaserInventoryManager::itemPrices.at(1), 7);
    Controller().EnableObject(12);
    // Using another item must leave the cake's entry exactly as it was written, whatever stood
    // around it.
    EXPECT_THAT(PreferenceManager::GetTeaserPropsProgress(), testing::HasSubstr(cake));
    // The hat is kept as an entry of its own beside the usual thirteen, which makes fourteen.
    EXPECT_EQ(TeaserProgress::Load().size(), record.find("Hat") == std::string::npos ? 13U : 14U);
  }
  PreferenceManager::SetTeaserPropsProgress("nonsense");
  Visit();
  // When nothing at all can be read, the progress falls back to the inventory's own list.
  EXPECT_EQ(TeaserProgress::Load(), Scenes().Find<GlobalInventory>()->Objects);
  // What could not be read whole is kept aside, each apart.
  std::vector<std::string> setAside;
  for (const auto& [key, value] : Stored().All()) {
    if (key.starts_with(TeaserProgress::kSetAsideKey)) setAside.push_back(std::get<std::string>(value));
  }
  // The first record was whole, so nothing of it is set aside; the other three each have their own
  // entry, and a later one does not overwrite an earlier.
  EXPECT_THAT(setAside, testing::ElementsAre(testing::HasSubstr("null"), testing::HasSubstr("Burger"), "nonsense"));
}

TEST_F(TeaserTest, ARewardShowsOnTheBarAndSurvivesTheNextUse) {
  Visit();
  const int eggs = TeaserProgress::Load()[0].quantity;
  GlobalInventory::MergeRewardInInventory({RewardItemNames::Egg, 2, {}});
  // The label changes at once, without waiting for the bar's first writing a second into the
  // visit.
  EXPECT_EQ(Controller().Quantity[0]->text, std::to_string(eggs + 2));
  Controller().EnableObject(2);
  // Using a different item must not put back the number of eggs from before the reward.
  EXPECT_EQ(TeaserProgress::Load()[0].quantity, eggs + 2);
}

TEST_F(TeaserTest, EventsWithoutTheirAnchorOrPropDoNothing) {
  Visit();
  // Each event is sent with no prop in play. It has to be accepted all the same, and an error in
  // the log would fail the test through the fixture.
  for (const char* event : {"EnableEggOnBody", "EnableCakeOnBody", "EnableBerryOnFace", "EnableBerryOnBody",
                            "EnableGrvityOfMirror", "OpenCoverOfGiftBox", "PunchOfGiftBox", "EnableGrvityOfGiftBox",
                            "InstantiateObjectInLeftHand", "AddForceOnLeftHandProps", "ThrowHoneyBeeHiveFromHand"}) {
    EXPECT_TRUE(Named("Mordra").Send(event)) << event;
  }
  EXPECT_FALSE(Named("Egg0").IsActive());

  const Vec3 hip = Named("Egg3").Position();
  // The point is 0.1 below the egg's place and 9 away in depth, yet the answer is that place
  // itself. The call also settles which egg the next event shows, so it has to come before it: the
  // same event showed no egg earlier.
  EXPECT_EQ(Scenes().Find<TeaserAnimationEvents>()->GetEggOnBodyPosition(hip + Vec3(0, -0.1f, 9)), hip);
  Named("Mordra").Send("EnableEggOnBody");
  EXPECT_TRUE(Named("Egg3").IsActive());
}

TEST_F(TeaserTest, NothingLiftsTheLockOnceTheTimeIsOver) {
  for (int prop = 2; prop <= 12; ++prop) {
    SCOPED_TRACE(prop);
    Visit();
    RunSeconds(60);
    Controller().EnableObject(prop);
    // Both the prop's show and this lock begin shortly before the time runs out and would end
    // after it. With the popup up, 18 seconds after the lock of 5 began, the scene must still be
    // locked.
    Controller().LockFor(5);
    RunSeconds(4);
    ASSERT_TRUE(Controller().timeOverPopup->IsActive());
    RunSeconds(14);
    EXPECT_TRUE(IsLocked());
  }
  // What is selected as the time runs out stays selected, where it waits.
  Visit();
  RunSeconds(60);
  Controller().EnableObject(0);
  // Holding a reference lets the test tell an egg that was destroyed from one that was only
  // hidden.
  const Ref<SceneObject> egg = Controller().enabledObject;
  RunSeconds(4);
  ASSERT_TRUE(Controller().timeOverPopup->IsActive());
  EXPECT_TRUE(Controller().IsAnyObjectEnabled);
  // The index is two more than the number passed to EnableObject, because the props there start at
  // -2: 0 becomes 2.
  EXPECT_EQ(Controller().enabledObjectIndex, 2);
  EXPECT_TRUE(egg && egg->IsActive());
}

TEST_F(TeaserTest, TheBarLooksLockedForAsLongAsItIgnoresTaps) {
  Visit();
  const auto usable = [] {
    std::vector<bool> result;
    for (const Ref<Button>& button : Controller().barButtons) result.push_back(button->usable);
    return result;
  };
  const auto all = [](bool value) { return testing::Each(testing::Eq(value)); };
  EXPECT_THAT(usable(), all(true));
  Controller().EnableObject(2);  // the bomb's show
  RunFrames(1);
  EXPECT_THAT(usable(), all(false));
  while (Controller().IsAnyObjectEnabled) {
    // Compared on each frame of the show, so the buttons may not lag behind the lock or run ahead
    // of it at either end.
    EXPECT_EQ(IsLocked(), !usable()[0]);
    RunFrames(1);
  }
  RunFrames(1);
  EXPECT_THAT(usable(), all(true));
  Hit("Face", 8);  // her fall
  RunFrames(1);
  EXPECT_THAT(usable(), all(false));
  RunSeconds(5.1);
  EXPECT_THAT(usable(), all(true));
  EXPECT_TRUE(Named("Bar/StoreButton").Get<Button>()->usable);
}

TEST_F(TeaserTest, TheStoryBoardLeadsOnIntoALevelThatExists) {
  Stored().SetInt("LevelLocked1", 14);
  Visit();
  Controller().GoIntoGameplay();
  RunFrames(5);
  EXPECT_TRUE(Controller().storyBoard->IsActive());
  EXPECT_FALSE(Controller().WaitingBG->IsActive());
  Named("StoryBoard/Begin").Get<Button>()->onClick.Raise();
  EXPECT_TRUE(Controller().WaitingBG->IsActive());
  EXPECT_EQ(Constant::CurrLevel, 13);

  // Copied before the load, since the controller belongs to the scene that is being left.
  const std::array<int, 4> lastLevels = Controller().lastLevels;
  Scenes().LoadNow(Constant::SCENE::GamePlayEpisode3);  // the one scene that lists every episode
  const LevelSpawner& spawner = *Scenes().Find<LevelSpawner>();
  // The controller's table of last levels has to agree with the number of levels the spawner lists
  // for each episode.
  EXPECT_THAT(lastLevels, testing::ElementsAre(spawner.levelEp1.size(), spawner.levelEp2.size(),
                                               spawner.levelEp3.size(), spawner.levelEp4.size()));
}

TEST_F(TeaserTest, RandomTappingNeverLeavesTheSceneLocked) {
  constexpr float kLongestShow = 20;  // seconds: the chair, spun at the last moment
  // The fixed seed makes each run repeat the same taps.
  RandomSource chance(7);
  for (int visit = 0; visit < 12; ++visit) {
    PreferenceManager::SetTeaserPropsProgress("");
    Visit();
    float lockedSince = Clock().Time();
    while (!Controller().timeOverPopup->IsActive()) {
      if (chance.Int(0, 6) == 0) {
        // Mostly what is thrown, since a show leaves no room for taps.
        const int prop = chance.Int(0, 5) == 0 ? chance.Int(2, 13) : chance.Pick(std::vector{-2, -1, 0, 1, 11});
        // The two negative props have no stock to check; the others are chosen only while some are
        // left.
        if (prop < 0 || TeaserInventoryManager::itemQuantities[prop] > 0) Controller().EnableObject(prop);
      }
      // Points within 0.4 to either side of the middle and up to 2 high, turned into pixels so
      // that the taps follow the camera.
      const Vec2 pixel = Camera::Main()->WorldToScreen({chance.Float(-0.4f, 0.4f), chance.Float(0.1f, 2), 0});
      Input().TouchDown(1, pixel);
      RunFrames(2);
      Input().TouchMove(1, pixel + Vec2(chance.Float(-60, 60), 0));
      RunFrames(2);
      Input().TouchUp(1, pixel);
      RunFrames(chance.Int(1, 20));

      // The flag and the reference must agree after each round: a flag without an object would
      // keep the bar waiting for nothing.
      ASSERT_EQ(Controller().IsAnyObjectEnabled, static_cast<bool>(Controller().enabledObject));
      // Remembers the last moment seen unlocked, so the difference below is how long the present
      // lock has lasted, even across several shows.
      if (!IsLocked()) lockedSince = Clock().Time();
      ASSERT_LT(Clock().Time() - lockedSince, kLongestShow);
    }
    EXPECT_THAT(TeaserInventoryManager::itemQuantities, testing::Each(testing::Ge(0)));
  }
}

TEST_F(TeaserTest, InEpisodeThreeTheWayOnLeadsIntoItsOwnScene) {
  Constant::CurrEP = 3;
  Stored().SetInt("LevelLocked3", 11);
  PreferenceManager::SetIsGamePlayedFirstTime();
  Visit();
  Controller().GoIntoGameplay();
  RunSeconds(1);
  EXPECT_EQ(Scenes().ActiveScene(), Constant::SCENE::GamePlayEpisode3);
  // The stored 11 comes out as level 10, and the way leads into the episode's scene with no button
  // pressed on a story board.
  EXPECT_EQ(Constant::CurrLevel, 10);
}

TEST_F(TeaserTest, APaperBallInThePlanesPlaceHitsHerAndFreesTheBar) {
  Visit();
  // Slot 1 is what EnableObject(-1) takes, as -1 + 2 = 1, so the ball is thrown in place of the
  // prop that stood there.
  Controller().ObjectsToTease[1] = Template("trials/paper_ball");
  Controller().EnableObject(-1);
  const Vec2 face = Camera::Main()->WorldToScreen(Scenes().FindByTag("Face")->Position());
  Input().TouchDown(1, face);
  Input().TouchUp(1, face);
  RunSeconds(1);
  EXPECT_EQ(Teacher().reaction, State::PaperOnFace);
  EXPECT_TRUE(IsLocked());
  RunSeconds(1.2);
  // By 2.2 seconds after the tap both the lock and the selection must be gone, or the bar would
  // stay closed.
  EXPECT_FALSE(IsLocked() || Controller().IsAnyObjectEnabled);
}

}  // namespace
}  // namespace fm
