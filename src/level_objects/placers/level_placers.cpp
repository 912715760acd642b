/*
 * Adds one step to the usual placing: the book's AnimationOfObject, if there is one, is enabled
 * before the base class applies the item.
 */
#include "level_objects/placers/level_placers.h"

#include "level_objects/tweens/turning.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(LizardPlaceInBook);
REGISTER_COMPONENT(BreakfastLvlManager);

void LizardPlaceInBook::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
  if (auto* flap = Object().Get<AnimationOfObject>()) flap->SetEnabled(true);
  LevelBasedItemPlacer::ApplyItem(item, point, UseOnInteraction);
}

}  // namespace fm
