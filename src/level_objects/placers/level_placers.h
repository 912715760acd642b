#pragma once

#include "interaction/placers/level_based_item_placer.h"

namespace fm {

/// The book that hides the spider. It flaps open as anything is put in.
class LizardPlaceInBook : public LevelBasedItemPlacer {
 public:
  void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
};

/// Her breakfast, which is spoilt as any level's placer is.
class BreakfastLvlManager : public LevelBasedItemPlacer {};

}  // namespace fm
