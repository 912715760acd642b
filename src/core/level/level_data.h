#pragma once

#include "characters/routine/task_name.h"
#include "core/guidance/hint.h"
#include "core/level/lock_info.h"
#include "platform/scene/component.h"

namespace fm {

class ItemCollection;
class WayPoint;
enum class ItemName;

/// Taking this item shows that instruction step, and dropping it shows the step before again.
struct ItemContextPair {
  static void Describe(Type<ItemContextPair>& type);

  ItemName itemName{};
  int contextToUpdate = 0;
};

/// An instruction step with all that belongs to it, as content writes it: its text, its item context pairs and its
/// hints.
struct LevelStep {
  static void Describe(Type<LevelStep>& type);

  std::string say;
  /// Taking one of these shows this step.
  std::vector<ItemName> onTaking;
  /// Plain hints that cost a star each. They come before `hints`.
  std::vector<std::string> hint;
  std::vector<Hint> hints;
};

/// One variation of a level. See docs/levels.md.
class LevelData : public Component {
 public:
  static void Describe(Type<LevelData>& type);

  void OnCreated() override;

  /// Shows and hides the listed objects, each after its delay.
  void StartObjectManipulation();
  /// The same at once, for a skipped opening view.
  void ImmediateObjectManipulation();

  /// Shows the step of the first item context pair for this item, if there is one.
  void UpdateContextByItem(ItemName itemName);
  /// Shows the step before the last change again, if a pair names this item.
  void ContextByItemDrop(ItemName itemName);
  /// The level's own item of that name, or null.
  ItemCollection* CheckForLevelBasedItem(ItemName itemName) const;

  void AddToFavourablePoints(bool favourable) { favourablePoints.push_back(favourable); }
  void RemoveFromFavourablePoints(bool favourable);
  bool HasNegativeScenario() const;

  void OnCheck() const override;

  Ref<SceneObject> PlayerStartPosition;
  Ref<SceneObject> NeighbourStartPosition;

  // Delays are seconds and go by position; an object without one has none.
  std::vector<Ref<SceneObject>> objectsToShowOnStart;
  std::vector<float> timeBeforeObjectsAppearance;
  std::vector<Ref<SceneObject>> objectsToHideOnStart;
  std::vector<float> timeBeforeObjectsDisappearance;

  /// Short forms, which are added to the longer lists below as the level wakes: the steps from 0, and her tasks from 1.
  std::vector<LevelStep> steps;
  std::vector<TaskName> routine;
  /// After its last task the routine goes round again from this one, counted from 1. With 0 she picks her own.
  int repeatFrom = 0;

  std::vector<std::string> Instructions;
  bool giveInstructionInStart = false;
  /// By instruction step.
  std::vector<ContextualHints> contexualHints;
  std::vector<ItemContextPair> itemContextPairs;
  std::vector<Ref<ItemCollection>> levelItems;

  std::vector<DoorLockInfo> doorsToLock;
  std::vector<WindowLockInfo> windowsToLock;
  std::vector<ChockeyLockInfo> chockeysToLock;

  std::vector<EnemyTasksInLevel> enemyTasksInLevels;
  /// In place of her own, when it lists any: the points that pranks arm and head her for.
  std::vector<Ref<WayPoint>> wayPointsData;
  /// The teacher roams near the player instead of following tasks.
  bool isBotMode = false;
  float EnemySpeed = 0;                           // metres a second, when she roams
  float DistanceFromPlayerForRandomMovement = 0;  // metres

  bool IsTutorialLevel = false;
  bool showHUDInStart = true;
  /// The opening view lasts from the start of one task to the start of another, counted from 1.
  int fullScreenStartTaskNum = 1;
  int fullScreenEndTaskNum = 3;

  /// Raised once everybody is in place.
  Signal<> onBuilt;
  /// Raised when the opening view has ended or was skipped.
  Signal<> onOpeningEnded;
  std::vector<bool> favourablePoints;

 private:
  const ItemContextPair* FirstPairFor(ItemName itemName) const;
};

}  // namespace fm
