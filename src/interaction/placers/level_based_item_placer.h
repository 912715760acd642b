#pragma once

#include "interaction/placers/item_placer.h"

namespace fm {

class RedirectToMe;

/// The placer that decides a prank: the right item lures the teacher to the success point, a wrong one to the fail
/// point.
class LevelBasedItemPlacer : public ItemPlacer {
 public:
  static void Describe(Type<LevelBasedItemPlacer>& type);

  void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
  void RemoveFromPlacer(ItemCollection& item, bool isCollectingFromPlacer) override;
  virtual bool IsDesiredItem(const ItemCollection& item) const;
  virtual bool IsRestrictedItem(const ItemCollection& item) const;
  bool HasRestrictedItem() const;

  void OnCheck() const override;

  std::vector<ItemName> desiredItems;
  std::vector<ItemName> restricteditems;
  /// A side placer only leaves marks in the level's list of favourable points.
  bool isMainTask = true;
  /// Both are kept switched off until they are due.
  Ref<RedirectToMe> levelSucessPoint;
  Ref<RedirectToMe> levelFailPoint;

 protected:
  void AdoptPlaceholderValues(Collider& other) override;
  /// Takes the outcome and the placer's values, and switches the placeholder off, if both are the same thing.
  void TakeLevelValuesFrom(LevelBasedItemPlacer& placeholder);

 private:
  void OnDesiredItem();
  void OnRestrictedItem();
};

}  // namespace fm
