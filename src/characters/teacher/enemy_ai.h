#pragma once

#include "interaction/items/item_name.h"
#include "platform/scene/component.h"

namespace fm {

/// What the teacher remembers from play to play: which items have fooled her, and how often each level was begun.
/// It is loaded when the component starts and stored when it is switched off.
class EnemyAI : public Component {
 public:
  static constexpr int kLevelCount = 15;

  static void Describe(Type<EnemyAI>& type);

  /// A draw against the item's chance; never for an item that she does not know.
  bool ShouldEncounterWithObservedItem(ItemName item) const;
  /// Takes a quarter off the item's chance.
  void SetProbabilityForObservedItems(ItemName item);
  void IncreaseLevelPlayIterations();
  /// How often the current level was begun, 0 to 3; -1 for a level that has no count.
  int CurrentPlayCount() const;

  void OnStarted() override;
  void OnDisabled() override;

  /// The items that she can notice on a first run.
  std::vector<ItemName> itemsCanObserved;

  int enemyAI_Level = 1;
  /// The chance, in percent, that she goes over to each item.
  std::vector<std::pair<ItemName, float>> enemyObservedItems;
  /// By level number less one, whatever the episode.
  std::vector<int> levelPlayIterations;

 private:
  void FillEnemyObservedItemDetails();
  void FillLevelPlayIterationsDetails();
  void CalculateEnemyAiLevel();
  void StoreObservedItems() const;
  void StorePlayIterations() const;
  /// Adds an item that she does not know, with that chance.
  float& ChanceOf(ItemName item, float initial);
};

}  // namespace fm
