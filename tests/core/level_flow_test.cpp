/*
 * Takes levels through their start and their ending and checks what is left behind: the next
 * scene, the coins, the unlocked level, the locks and the stock. Tests of an ending go straight
 * into the gameplay scene with Enter, while those about locks and the typed objective load the
 * loading scene and work with its LoadingScreen. The level, the episode and the preferences are
 * static state, so a test sets them ahead of the step that depends on them.
 */
#include <set>

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_ai.h"
#include "core/ending/level_complete.h"
#include "core/ending/level_fail.h"
#include "core/guidance/assistant.h"
#include "core/guidance/assistant_text.h"
#include "core/level/level_data.h"
#include "core/level/level_spawner.h"
#include "core/level_test.h"
#include "core/loading/loading_screen.h"
#include "front_end/pause/pause_screen.h"
#include "interaction/doors/door_manual.h"
#include "interaction/doors/interactable_door.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_name.h"
#include "interaction/locks/door_lock_manager.h"
#include "interaction/locks/padlock.h"
#include "interaction/locks/plank_manager.h"
#include "interaction/locks/window_lock_manager.h"
#include "interaction/locks/window_locked.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

using LevelFlow = LevelTest;

// Opens the pause screen through the HUD, as a player would, before handing it out, so the buttons
// pressed on it act on a paused game.
PauseScreen& Pause(HUD& hud) {
  hud.OnPausePressed();
  return *hud.PauseScreen->Get<PauseScreen>();
}

TEST_F(LevelFlow, TheFirstEndingHoldsAndStockIsReturnedOnce) {
  PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 1);
  Enter();
  Hub().inventoryManager->GetItemFromStock(ItemName::CROWBAR);
  // Selects the end screens whose names end in WithCategory, which are the ones looked at below.
  Hud().isInternetAvailableInGame = true;
  // The first ending must hold although it shows its screen only after 0.2 seconds and the two
  // calls after it ask for theirs at once.
  Hud().LevelFailed(0.2f, LevelFailCase::PrankDetected);
  Hud().LevelFailed(0, LevelFailCase::PrankFailed);
  Hud().ShowLevelWin();
  RunSeconds(0.3);

  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 1);
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 0);
  EXPECT_FALSE(Hud().LevelWinScreenWithCategory->IsActive());
  const LevelFail& screen = *Hud().LevelFailScreenWithCategory->Get<LevelFail>();
  EXPECT_TRUE(screen.prankDetectedPopup->IsActive());
  EXPECT_FALSE(screen.prankFailPopup->IsActive());

  // Home on the end screen is a second occasion to return the crowbar; if it were used, the count
  // would be 2.
  Hud().LevelFailScreenWithCategory->Get<LevelFail>()->OnHomePressed();
  RunSeconds(2.1);
  EXPECT_EQ(Scenes().ActiveScene(), "Menu");
  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 1);
}

TEST_F(LevelFlow, EveryWayOutOfALevelReturnsTheStockInTheTrayOnce) {
  struct Case {
    const char* way;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*leave)(HUD&);
    const char* nextScene;
  };
  const Case cases[] = {
      {"pause, Home", [](HUD& hud) { Pause(hud).OnHomePressed(); }, "Menu"},
      // Last, as the objective screen that it opens stays over what follows.
      {"pause, Retry", [](HUD& hud) { Pause(hud).OnRetryPressed(); }, "LoadingScene"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.way);
    PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 1);
    Enter();
    RunFrames(1);
    Hub().inventoryManager->GetItemFromStock(ItemName::CROWBAR);
    // Makes sure that the crowbar has left the stock; otherwise the final count of 1 would hold
    // even if nothing were returned.
    ASSERT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 0);
    test.leave(Hud());
    RunSeconds(2.5);
    EXPECT_EQ(Scenes().ActiveScene(), test.nextScene);
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 1);
  }
}

TEST_F(LevelFlow, AReplayedWinPaysOnceAndUnlocksNoLevel) {
  // The index is already at 2 while level 1 is played, so this win has nothing to unlock and must
  // leave it there.
  PreferenceManager::setLevelLockingIndex(2);
  Enter();
  Hud().ShowLevelWin();
  // Neither a repeated win nor a late failure may count: the balance has to be 50, not 100, and
  // the fail screen stays away.
  Hud().ShowLevelWin();
  Hud().LevelFailed(0, LevelFailCase::PrankFailed);
  RunSeconds(1);

  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 50);
  EXPECT_EQ(Hud().LevelWinScreen->Get<LevelComplete>()->rewardTxt->text, "50");
  EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 2);
  EXPECT_TRUE(PreferenceManager::GetMultiplayerUnlocked());
  EXPECT_FALSE(Hud().LevelFailScreen->IsActive());
}

TEST_F(LevelFlow, TheRatingIsAskedForOnLevelsThreeSixAndNineUntilItIsGiven) {
  struct Case {
    int level;
    bool asked;
    void (HUD::*answer)();
  };
  // The order of the cases matters, as the answer is remembered between them. Hiding the panel on
  // level 3 leaves the question open, so level 9 asks again; rating there settles it, and level 6
  // no longer asks.
  for (const Case& test : {Case{3, true, &HUD::HideRateUsPanel}, Case{4, false, nullptr},
                           Case{9, true, &HUD::RateUsButtonPressed}, Case{6, false, nullptr}}) {
    SCOPED_TRACE(test.level);
    Constant::CurrLevel = test.level;
    Enter();
    Hud().ShowLevelWin();
    EXPECT_EQ(Hud().rateUsPanel->IsActive(), test.asked);
    if (test.answer) (Hud().*test.answer)();
    EXPECT_FALSE(Hud().rateUsPanel->IsActive());
  }
}

TEST_F(LevelFlow, NextAfterTheLastLevelLeadsToTheMenu) {
  Enter();
  // With a single entry left in the list, level 1 is the last level and Next has none to go to.
  Hub().levelSpawner->levelEp1.resize(1);
  Hud().ShowLevelWin();
  Hud().LevelWinScreen->Get<LevelComplete>()->OnNextPressed();
  RunSeconds(2.1);
  EXPECT_EQ(Scenes().ActiveScene(), "Menu");
}

TEST_F(LevelFlow, EntrancesAreLockedOnlyOnceContinueHasCountedThePlay) {
  PreferenceManager::SetDoorsUsedForPlayerEnterance(
      ToJson(std::vector<DoorLockInfo>{{0, doorKeyColor::RED, true}, {99, doorKeyColor::RED, true}}));
  Scenes().LoadNow(Constant::SCENE::LOADING);
  while (!GameManager::Instance) RunFrames(1);
  LoadingScreen& objective = *Scenes().Find<LoadingScreen>();
  objective.StopRoutines();  // as on a slow device, the clock runs on for long
  RunFrames(2);
  Constant::CurrLevel = 2;  // level 1 is never secured
  // Entries count from 0, so entry 1 belongs to level 2. Two plays are on record, and Continue
  // makes this the third.
  Hub().enemyAI->levelPlayIterations.at(1) = 2;
  const DoorManual& frontDoor = *Named("FrontDoor").Get<DoorManual>();

  // Time alone must not lock the door. A decision made before Continue would go by a count that is
  // one play short.
  RunSeconds(2);
  EXPECT_FALSE(frontDoor.isLocked);
  objective.OnContinuePressed();
  RunFrames(3);
  EXPECT_TRUE(frontDoor.isLocked);
}

// From the third play on the remembered entrances join what the level locks itself, also where it names the same one.
TEST_F(LevelFlow, AnEntranceThatTheLevelLocksAndThePlayerUsedIsLockedTwice) {
  PreferenceManager::SetDoorsUsedForPlayerEnterance(ToJson(std::vector<DoorLockInfo>{{0, doorKeyColor::BLUE, true}}));
  PreferenceManager::SetWindowsUsedForPlayerEnterance(ToJson(std::vector<WindowLockInfo>{{0, true}}));
  Scenes().LoadNow(Constant::SCENE::LOADING);
  while (!GameManager::Instance) RunFrames(1);
  LoadingScreen& objective = *Scenes().Find<LoadingScreen>();
  RunFrames(2);
  Constant::CurrLevel = 2;
  Hub().enemyAI->levelPlayIterations.at(1) = 2;
  LevelData& level = *Hub().levelSpawner->currentLevelObject;
  // The level locks door 0 in red and the player's remembered entrance is the same door in blue,
  // so both locks meet on one door. Window 0 is named twice in the same way.
  level.doorsToLock = {{0, doorKeyColor::RED}};
  level.windowsToLock = {{0}};

  objective.OnContinuePressed();
  RunSeconds(2);
  const DoorLockManager& locks = *Hub().doorLockManager;
  const DoorLocked& padlock = *locks.allDoors[0]->LockOnDoor;
  const std::vector<ItemName>& keys = padlock.dependencyItems;
  // Stepping back two places from the end of a shorter vector would be undefined, so the test
  // stops here in that case.
  ASSERT_GE(keys.size(), 2);
  // Only the last two keys are compared, since the padlock may need others before them.
  // ElementsAre also checks their order.
  EXPECT_THAT(std::vector(keys.end() - 2, keys.end()),
              testing::ElementsAre(locks.doorLockDependency[0], locks.doorLockDependency[2]));
  EXPECT_EQ(padlock.coloredMeshes.at(0)->GetMaterial(), locks.doorLockMaterials[2]);
  const PlankManager* window = Hub().windowLockManager->allWindows[0]->Object().Get<PlankManager>();
  std::set<const SceneObject*> plankSets;
  for (const WindowLocked* plank : Scenes().FindAll<WindowLocked>()) {
    // Collecting the parents counts the sets of planks, however many planks each holds: one for
    // the level's own lock and one for the remembered entrance.
    if (plank->plankManager.Get() == window) plankSets.insert(plank->Object().Parent());
  }
  EXPECT_EQ(plankSets.size(), 2);
}

TEST_F(LevelFlow, TheAssistantSaysItsTablesTaskAloneUntilTheLevelEnds) {
  struct Case {
    int episode, level;
  };
  for (const Case test : {Case{2, 3}, Case{1, 1}, Case{1, 12}}) {
    SCOPED_TRACE(testing::Message() << test.episode << "-" << test.level);
    Constant::CurrEP = test.episode;
    Constant::CurrLevel = test.level;
    Enter();
    Hub().wayPointMovement->ReduceCamera();
    // Half a minute gives any other line time to replace the task, which would show in the
    // comparison below.
    RunSeconds(30);
    const Assistant& assistant = *Hud().Assistant->Get<Assistant>();
    const std::string_view task = AssistantText::Of(test.episode, test.level);
    EXPECT_EQ(assistant.Panel->IsActive(), !task.empty());  // level 12 of episode 1 is beyond the table
    if (!task.empty()) {
      EXPECT_EQ(assistant.instruction->text, task);
    }
    Hud().LevelFailed(0, LevelFailCase::PrankFailed);
    EXPECT_FALSE(Hud().Assistant->IsActive());
  }
}

TEST_F(LevelFlow, EveryEpisodeTypesTheObjectiveOfItsLevelsNumber) {
  Constant::CurrEP = 2;
  Constant::CurrLevel = 3;
  Scenes().LoadNow(Constant::SCENE::LOADING);
  RunSeconds(1);
  // A reference to the live text and not a copy, so the later check sees the letters typed in the
  // meantime.
  const std::string& typed = Scenes().Find<LoadingScreen>()->objectiveText->text;
  EXPECT_THAT(typed, testing::StartsWith("扰乱电视"));
  RunSeconds(3.5);
  // Levels count from 1 and the list from 0, so level 3 is entry 2. Episode 2 reads the same list.
  EXPECT_EQ(typed, Constant::Levels::levelObjectives[2]);
}

}  // namespace
}  // namespace fm
