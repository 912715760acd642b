/*
 * Looks up the items recommended for a level. Episode 1 has an entry per level, while later
 * episodes share a single one, and the accessors for both item lists go through the same lookup.
 */
#include "core/level/level_recommended_items.h"

#include "core/state/constant.h"
#include "interaction/items/item_name.h"
#include "platform/platform.h"

namespace fm {

void LevelWithRecommendations::Describe(Type<LevelWithRecommendations>& type) {
  type.Field("levelRecommendedItems", &LevelWithRecommendations::levelRecommendedItems);
  type.Field("importantLevelItems", &LevelWithRecommendations::importantLevelItems);
}

void LevelRecommendedItems::Describe(Type<LevelRecommendedItems>& type) {
  type.Field("levelRecommendedItems", &LevelRecommendedItems::levelRecommendedItems);
  type.Field("laterEpisodes", &LevelRecommendedItems::laterEpisodes);
}

const LevelWithRecommendations& LevelRecommendedItems::LevelRecommendation(int slot) const {
  // Static, because the function returns a reference that must outlive the call.
  static const LevelWithRecommendations kNone;
  // The slot is ignored here, even one out of range.
  if (Constant::CurrEP > 1) return laterEpisodes;
  return slot >= 0 && slot < std::ssize(levelRecommendedItems) ? levelRecommendedItems[slot] : kNone;
}

}  // namespace fm
