#pragma once

#include "core/level/lock_info.h"
#include "platform/scene/component.h"

namespace fm {

class LevelData;

/// One level of an episode, with its variations.
struct LevelsList {
  static void Describe(Type<LevelsList>& type);

  std::string name;
  std::vector<Template> levels;
  /// The first variation teaches something, and is played until it has been won.
  bool isTutorialLevel = false;
};

/// Builds the current level as the scene starts, and remembers the ways by which the player has entered the house.
class LevelSpawner : public Component {
 public:
  static void Describe(Type<LevelSpawner>& type);
  static inline int& currentLevel = LaunchState(1);
  /// For tools: when set, it is built in place of whatever level is asked for.
  static inline Template& forcedVariation = LaunchState<Template>();

  /// The levels of the current episode.
  const std::vector<LevelsList>& getLevels() const;
  bool IsCurrentLevelTutorial() const;
  /// Stores the level's tutorial variation, if it has one, as played.
  void CheckForTutorialLevel() const;
  void ToggleEnergyDrinks(bool shown) const;

  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;

  std::vector<LevelsList> levelEp1, levelEp2, levelEp3, levelEp4;
  Ref<SceneObject> energyDrinks;

  Ref<LevelData> currentLevelObject;
  /// Shared by all levels; they only grow, by one entry for each entrance.
  std::vector<DoorLockInfo> doorsUsedForPlayerEnterance;
  std::vector<WindowLockInfo> windowsUsedForPlayerEnterance;

 private:
  const Template& ChooseVariation() const;
  void CreateLevel();
  void PlaceCharacters() const;
  Routine SecureHouseLater();
  void TaskToDoWithDelayAfterLevelSpawn();

  bool entrancesLoaded_ = false;
};

}  // namespace fm
