/*
 * Picks a variation of the current level, spawns it and hands its data to the managers, the HUD
 * and the characters. OnCreated settles the level number, OnStarted loads the remembered entrances
 * and builds the level, and OnDisabled stores the entrances again. Traps and locks on doors and
 * windows follow later in a routine, since they depend on how often the level has been played.
 * Level numbers count from 1, while the level lists and the tutorial records are indexed from 0.
 */
#include "core/level/level_spawner.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_ai.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/guidance/assistant.h"
#include "core/guidance/hint_manager.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_data.h"
#include "core/loading/loading_screen.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "interaction/locks/chockey_lock_manager.h"
#include "interaction/locks/door_lock_manager.h"
#include "interaction/locks/window_lock_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kSecuringDelay = 1.5f;  // seconds
/// From this play of a level on, the remembered entrances are locked as well as trapped.
constexpr int kPlaysBeforeLocks = 3;

/// A remembered entrance that the level locks itself as well is listed twice, and so locked twice.
template <class Info>
void Append(std::vector<Info>& list, const std::vector<Info>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void LevelsList::Describe(Type<LevelsList>& type) {
  type.Field("name", &LevelsList::name);
  type.Field("levels", &LevelsList::levels);
  type.Field("isTutorialLevel", &LevelsList::isTutorialLevel);
}

REGISTER_COMPONENT(LevelSpawner);

void LevelSpawner::Describe(Type<LevelSpawner>& type) {
  type.Order(100);  // everybody whom it hands something has started by then
  type.Field("levelEp1", &LevelSpawner::levelEp1);
  type.Field("levelEp2", &LevelSpawner::levelEp2);
  type.Field("levelEp3", &LevelSpawner::levelEp3);
  type.Field("levelEp4", &LevelSpawner::levelEp4);
  type.Field("energyDrinks", &LevelSpawner::energyDrinks);
  type.Field("currentLevelObject", &LevelSpawner::currentLevelObject);
}

void LevelSpawner::OnCreated() {
  // The exchange clears the request as it is used, so it applies once: with ReplayLevel 4,
  // CurrLevel becomes 4 and ReplayLevel goes back to 0.
  if (Constant::ReplayLevel > 0) Constant::CurrLevel = std::exchange(Constant::ReplayLevel, 0);
  currentLevel = Constant::CurrLevel;
}

void LevelSpawner::OnStarted() {
  doorsUsedForPlayerEnterance = DoorsFromJson(PreferenceManager::GetDoorsUsedForPlayerEnterance());
  windowsUsedForPlayerEnterance = WindowsFromJson(PreferenceManager::GetWindowsUsedForPlayerEnterance());
  // Set only after both lists are loaded, since it is what allows OnDisabled to write them back.
  entrancesLoaded_ = true;
  ToggleEnergyDrinks(false);  // the player's energy is unlimited
  CreateLevel();
}

void LevelSpawner::OnDisabled() {
  // A spawner that never started would store empty lists over the real ones.
  if (!entrancesLoaded_) return;
  Log::Write("Start Data saving....");
  PreferenceManager::SetDoorsUsedForPlayerEnterance(ToJson(doorsUsedForPlayerEnterance));
  PreferenceManager::SetWindowsUsedForPlayerEnterance(ToJson(windowsUsedForPlayerEnterance));
  Log::Write("Data saved successfully.");
}

const std::vector<LevelsList>& LevelSpawner::getLevels() const {
  switch (Constant::CurrEP) {
    case 2:
      return levelEp2;
    case 3:
      return levelEp3;
    case 4:
      return levelEp4;
    // Any other episode number falls back to episode 1.
    default:
      return levelEp1;
  }
}

bool LevelSpawner::IsCurrentLevelTutorial() const {
  // A forced variation is never a tutorial, and testing it first also avoids looking up a level
  // number that may not be in the list.
  return !forcedVariation && getLevels().at(currentLevel - 1).isTutorialLevel;
}

void LevelSpawner::CheckForTutorialLevel() const {
  // Uses the same index that ChooseVariation asks about, so that once this is stored, the level's
  // next build draws from the other variations.
  if (IsCurrentLevelTutorial()) PreferenceManager::SetTutorialLevelPlayed(currentLevel - 1);
}

void LevelSpawner::ToggleEnergyDrinks(bool shown) const {
  if (energyDrinks) energyDrinks->SetActive(shown);
}

const Template& LevelSpawner::ChooseVariation() const {
  if (forcedVariation) return forcedVariation;
  const LevelsList& slot = getLevels().at(currentLevel - 1);
  if (slot.isTutorialLevel) {
    Log::Write("ISTUTORIALLEVEL");
    if (!PreferenceManager::IsTutorialLevelPlayed(currentLevel - 1)) {
      Log::Write("NPLAYED");
      return slot.levels.at(0);
    }
  }
  // The lower bound of 1 leaves out the tutorial variation at index 0 once it has been played.
  // Ordinary levels draw from index 0.
  return slot.levels.at(Random().Int(slot.isTutorialLevel ? 1 : 0, static_cast<int>(slot.levels.size())));
}

void LevelSpawner::CreateLevel() {
  const GameManager& hub = *GameManager::Instance;
  HUD& hud = *hub.mhud;

  // What is read from the level below must already contain the entries that LevelData::OnCreated
  // adds from the short forms.
  currentLevelObject = Scenes().Spawn(ChooseVariation()).Get<LevelData>();
  LevelData& level = *currentLevelObject;
  level.StartObjectManipulation();

  hub.hintManager->ReplaceContextualHints(level.contexualHints);
  hud.EnableAssistant();
  hud.instructionManager->SetInstructions(level.Instructions);
  PlaceCharacters();
  if (level.giveInstructionInStart) hud.instructionManager->ShowNextInstruction(0);

  // An empty list leaves the waypoints that the movement already has.
  if (!level.wayPointsData.empty()) hub.wayPointMovement->wayPointsData = level.wayPointsData;
  if (level.isBotMode) {
    hub.wayPointMovement->isGhost = true;
    hub.wayPointMovement->maxDistanceFromPLayer = level.DistanceFromPlayerForRandomMovement;
    hub.neighbourController->NavAgent->speed = level.EnemySpeed;
  }
  // These are locked during the build, whereas doors and windows wait for SecureHouseLater.
  hub.chockeyLockManager->LockChockeys(level.chockeysToLock);
  level.onBuilt.Raise();
  // Last, since her first task may take the screen for the opening view, and what the level has built may stop her.
  hub.neighbourController->SetEnemyTasksForLevel(level.enemyTasksInLevels);
  Start(SecureHouseLater());
}

void LevelSpawner::PlaceCharacters() const {
  const GameManager& hub = *GameManager::Instance;
  // Her pose is set before she is activated, so she becomes active at the level's start position.
  hub.neighbor->SetPose(currentLevelObject->NeighbourStartPosition->GetPose());
  hub.neighbor->SetActive(true);
  hub.player->SetPose(currentLevelObject->PlayerStartPosition->GetPose());
}

// Both waits have to pass. If the loading screen goes after 1 second, the house is secured after
// 1.5 seconds; if it stays for 6, after about 6.
Routine LevelSpawner::SecureHouseLater() {
  co_await Seconds(kSecuringDelay);
  // The objective screen counts this play only when the player leaves it.
  co_await Until([] { return !LoadingScreen::IsUp(); });
  TaskToDoWithDelayAfterLevelSpawn();
}

void LevelSpawner::TaskToDoWithDelayAfterLevelSpawn() {
  // Only the level number is tested, so the first level of every episode gets no traps here, nor
  // the door and window locks from its own lists.
  if (Constant::CurrLevel == 1) return;
  const GameManager& hub = *GameManager::Instance;
  LevelData& level = *currentLevelObject;
  const int plays = hub.enemyAI->CurrentPlayCount();
  // With no earlier plays only the level's own locks apply, with 1 or 2 the remembered entrances
  // get traps, and from 3 on they are locked too. The entries are added to the spawned level's
  // lists, so the remembered ones that OnDisabled saves stay as they are.
  if (plays >= kPlaysBeforeLocks) {
    Append(level.doorsToLock, doorsUsedForPlayerEnterance);
    Append(level.windowsToLock, windowsUsedForPlayerEnterance);
  }
  if (plays > 0) {
    hub.doorLockManager->PlaceTrapsNearDoors(doorsUsedForPlayerEnterance);
    hub.windowLockManager->PlaceTrapsNearWindows(windowsUsedForPlayerEnterance);
  }
  // Has to come after the appends above, or the remembered entrances would be missing from the
  // lists.
  hub.doorLockManager->LockDoors(level.doorsToLock);
  hub.windowLockManager->LockWindows(level.windowsToLock);
}

}  // namespace fm
