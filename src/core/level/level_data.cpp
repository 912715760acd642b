/*
 * Holds what one level variation consists of and turns its short forms into the full lists that
 * the rest of the game reads. OnCreated expands `steps` into instructions, item pairs and hints,
 * and `routine` into numbered tasks, so those lists must not be read before it has run. During
 * play, taking or dropping an item is looked up in the pairs and moves the instruction line, while
 * the favourable points keep a tally of good and bad outcomes.
 */
#include "core/level/level_data.h"

#include "characters/routine/way_point.h"
#include "core/game_manager.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/utility/object_lists.h"
#include "interaction/items/item_collection.h"
#include "interaction/locks/chockey_lock_manager.h"
#include "interaction/locks/door_lock_manager.h"
#include "interaction/locks/window_lock_manager.h"
#include "interaction/timed_switch.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {
namespace {

/// Hours of play.
constexpr int kRepeatedTasks = 500;

// Checks one index member of each entry against the number of objects in the scene. With a count
// of 4, indexes 0 to 3 pass, while -1 and 4 throw an error that names the field.
template <class Info>
void RequireIndexes(const std::vector<Info>& orders, int Info::*index, size_t count, std::string_view field) {
  for (const Info& order : orders) {
    if (order.*index < 0 || order.*index >= static_cast<int>(count)) {
      throw ContentError(fmt::format("{} names index {}, but the scene has only {}", field, order.*index, count));
    }
  }
}

// Starts one routine per object on `owner`, so that stopping the owner's routines cancels the
// switches still waiting. With three objects and delays {2, 5}, they switch after 2, 5 and 0
// seconds.
void SwitchAllLater(Component& owner, const std::vector<Ref<SceneObject>>& objects, const std::vector<float>& delays,
                    bool shown) {
  for (size_t i = 0; i < objects.size(); ++i)
    owner.Start(SwitchAfter(objects[i], i < delays.size() ? delays[i] : 0, shown));
}

InstructionsManager& Line() { return *GameManager::Instance->mhud->instructionManager; }

}  // namespace

void ItemContextPair::Describe(Type<ItemContextPair>& type) {
  type.Field("itemName", &ItemContextPair::itemName).Required();
  type.Field("contextToUpdate", &ItemContextPair::contextToUpdate).Required().AtLeast(0);
}

void LevelStep::Describe(Type<LevelStep>& type) {
  type.Field("say", &LevelStep::say).Required();
  type.Field("onTaking", &LevelStep::onTaking);
  type.Field("hint", &LevelStep::hint);
  type.Field("hints", &LevelStep::hints);
}

REGISTER_COMPONENT(LevelData);

void LevelData::Describe(Type<LevelData>& type) {
  type.Field("PlayerStartPosition", &LevelData::PlayerStartPosition).Required();
  type.Field("NeighbourStartPosition", &LevelData::NeighbourStartPosition).Required();
  type.Field("objectsToShowOnStart", &LevelData::objectsToShowOnStart);
  type.Field("timeBeforeObjectsAppearance", &LevelData::timeBeforeObjectsAppearance).AtLeast(0);
  type.Field("objectsToHideOnStart", &LevelData::objectsToHideOnStart);
  type.Field("timeBeforeObjectsDisappearance", &LevelData::timeBeforeObjectsDisappearance).AtLeast(0);
  type.Field("steps", &LevelData::steps);
  type.Field("routine", &LevelData::routine);
  type.Field("repeatFrom", &LevelData::repeatFrom).AtLeast(0);
  type.Field("Instructions", &LevelData::Instructions);
  type.Field("giveInstructionInStart", &LevelData::giveInstructionInStart);
  type.Field("contexualHints", &LevelData::contexualHints);
  type.Field("itemContextPairs", &LevelData::itemContextPairs);
  type.Field("levelItems", &LevelData::levelItems);
  type.Field("doorsToLock", &LevelData::doorsToLock);
  type.Field("windowsToLock", &LevelData::windowsToLock);
  type.Field("chockeysToLock", &LevelData::chockeysToLock);
  type.Field("enemyTasksInLevels", &LevelData::enemyTasksInLevels);
  type.Field("wayPointsData", &LevelData::wayPointsData);
  type.Field("isBotMode", &LevelData::isBotMode);
  type.Field("EnemySpeed", &LevelData::EnemySpeed).AtLeast(0);
  type.Field("DistanceFromPlayerForRandomMovement", &LevelData::DistanceFromPlayerForRandomMovement).AtLeast(0);
  type.Field("IsTutorialLevel", &LevelData::IsTutorialLevel);
  type.Field("showHUDInStart", &LevelData::showHUDInStart);
  type.Field("fullScreenStartTaskNum", &LevelData::fullScreenStartTaskNum);
  type.Field("fullScreenEndTaskNum", &LevelData::fullScreenEndTaskNum);
  type.Field("onBuilt", &LevelData::onBuilt);
  type.Field("onOpeningEnded", &LevelData::onOpeningEnded);
  type.Field("favourablePoints", &LevelData::favourablePoints);
}

void LevelData::OnCheck() const {
  // repeatFrom counts from 1, so the routine's size is the last valid value and repeats just the
  // final task. A larger one would make the round in OnCreated zero or less, and nothing would
  // repeat.
  Require(repeatFrom <= std::ssize(routine), "repeatFrom lies beyond the routine");
  for (const WayPoint* point : wayPointsData) {
    Require(point && point->Object().Get<BoxCollider>(), "each of wayPointsData needs a BoxCollider");
  }
  // The lock indexes can only be compared with a manager that is found. Without one, that list
  // goes unchecked.
  if (const auto* locks = Scenes().Find<DoorLockManager>(Search::All)) {
    RequireIndexes(doorsToLock, &DoorLockInfo::doorIndex, locks->allDoors.size(), "doorsToLock");
  }
  if (const auto* locks = Scenes().Find<WindowLockManager>(Search::All)) {
    RequireIndexes(windowsToLock, &WindowLockInfo::windowIndex, locks->allWindows.size(), "windowsToLock");
  }
  if (const auto* locks = Scenes().Find<ChockeyLockManager>(Search::All)) {
    RequireIndexes(chockeysToLock, &ChockeyLockInfo::chockeyIndex, locks->allChockeys.size(), "chockeysToLock");
  }
}

void LevelData::OnCreated() {
  for (const LevelStep& step : steps) {
    // Taken before the push, this is the step's own position: with two instructions already
    // listed, the first step becomes number 2, and its item pairs point there.
    const int index = static_cast<int>(Instructions.size());
    Instructions.push_back(step.say);
    for (const ItemName item : step.onTaking) itemContextPairs.push_back({item, index});
    // Hints are matched to instructions by position. Resizing gives earlier instructions without
    // hints an empty entry, and makes `back()` the entry of the step just added.
    contexualHints.resize(Instructions.size());
    std::vector<Hint>& hints = contexualHints.back().hints;
    for (const std::string& text : step.hint) {
      Hint& hint = hints.emplace_back();
      hint.hint = text;
      hint.costToReveal = 1;
    }
    hints.insert(hints.end(), step.hints.begin(), step.hints.end());
  }
  // Places count from 1 and run on through the repeats without a gap.
  int place = 0;
  for (const TaskName task : routine) enemyTasksInLevels.push_back({task, ++place});
  // The number of tasks in one round, or 0 for no repeats. With five tasks and repeatFrom 3 it is
  // 5 - 3 + 1 = 3, so the loop adds tasks 3, 4, 5, 3 and so on at places 6, 7, 8, 9, until 500
  // have been added.
  const int round = repeatFrom > 0 ? std::ssize(routine) - repeatFrom + 1 : 0;
  for (int i = 0; round > 0 && i < kRepeatedTasks; ++i) {
    enemyTasksInLevels.push_back({routine[repeatFrom - 1 + i % round], ++place});
  }
}

void LevelData::StartObjectManipulation() {
  SwitchAllLater(*this, objectsToShowOnStart, timeBeforeObjectsAppearance, true);
  SwitchAllLater(*this, objectsToHideOnStart, timeBeforeObjectsDisappearance, false);
}

void LevelData::ImmediateObjectManipulation() {
  // Cancels the delayed switches first. One left waiting could later show or hide an object again
  // after play has changed it.
  StopRoutines();
  SetAllActive(objectsToShowOnStart, true);
  SetAllActive(objectsToHideOnStart, false);
}

// Pairs written out in content come before those that OnCreated adds from the steps, so they win
// when both name the same item. The pointer leads into the vector and holds only until that list
// changes.
const ItemContextPair* LevelData::FirstPairFor(ItemName itemName) const {
  const auto pair = std::ranges::find(itemContextPairs, itemName, &ItemContextPair::itemName);
  return pair != itemContextPairs.end() ? &*pair : nullptr;
}

void LevelData::UpdateContextByItem(ItemName itemName) {
  const ItemContextPair* pair = FirstPairFor(itemName);
  if (!pair) return;
  Log::Write("Updating ");
  Line().ShowNextInstruction(pair->contextToUpdate);
}

// The pair only decides whether the line changes at all. The step shown comes from the shared
// previous index, not from the pair's contextToUpdate.
void LevelData::ContextByItemDrop(ItemName itemName) {
  if (FirstPairFor(itemName)) Line().ShowNextInstruction(Constant::previousInstructionIndex);
}

ItemCollection* LevelData::CheckForLevelBasedItem(ItemName itemName) const {
  for (const Ref<ItemCollection>& item : levelItems) {
    // Empty references in the list are skipped, and the first match wins.
    if (item && item->itemName == itemName) return item;
  }
  return nullptr;
}

// Takes out a single matching entry, so each call undoes one addition: removing false from {true,
// false, false} leaves {true, false}, which still counts as a negative scenario. Without a match
// nothing happens.
void LevelData::RemoveFromFavourablePoints(bool favourable) {
  const auto first = std::find(favourablePoints.begin(), favourablePoints.end(), favourable);
  if (first != favourablePoints.end()) favourablePoints.erase(first);
}

// One unfavourable entry is enough, however many favourable ones there are. An empty list gives
// false.
bool LevelData::HasNegativeScenario() const {
  return std::find(favourablePoints.begin(), favourablePoints.end(), false) != favourablePoints.end();
}

}  // namespace fm
