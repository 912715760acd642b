#pragma once

#include <vector>

namespace fm {

template <class T>
class Type;
enum class ItemName;

struct LevelWithRecommendations {
  static void Describe(Type<LevelWithRecommendations>& type);

  /// Offered on the objective screen.
  std::vector<ItemName> levelRecommendedItems;
  /// Put first in the stock store during the level.
  std::vector<ItemName> importantLevelItems;
};

/// The items worth buying for each level: content/settings/level_recommendations.yaml.
struct LevelRecommendedItems {
  static void Describe(Type<LevelRecommendedItems>& type);

  /// `slot` is the level's number minus 1. It counts in the current episode. A level without an entry has empty lists.
  const LevelWithRecommendations& LevelRecommendation(int slot) const;
  const std::vector<ItemName>& RecommendedItems(int slot) const {
    return LevelRecommendation(slot).levelRecommendedItems;
  }
  const std::vector<ItemName>& ImportantItems(int slot) const { return LevelRecommendation(slot).importantLevelItems; }

  /// Episode 1's, by level.
  std::vector<LevelWithRecommendations> levelRecommendedItems;
  /// For every level of the other episodes, whose pranks take nothing that can be bought.
  LevelWithRecommendations laterEpisodes;
};

}  // namespace fm
