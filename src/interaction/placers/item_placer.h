#pragma once

#include "core/level/player_task.h"
#include "interaction/items/interactable_item.h"
#include "interaction/placers/item_based_objects_handling.h"
#include "interaction/placers/placement_point.h"

namespace fm {

class MeshRenderer;

/// A spot at which the player applies the held item: a plate, a seat, a lock.
class ItemPlacer : public InteractableItem {
 public:
  static void Describe(Type<ItemPlacer>& type);

  /// Whether it takes that item. An empty hand (null) never matches.
  virtual bool CheckDependency(const ItemCollection* item) const;
  virtual bool HasDependencies() const;
  /// The free point nearest to where the player aims, or null.
  PlacementPoint* GetPlacementPoint(Vec3 touchPoint);
  /// `point` may be null. `UseOnInteraction` runs the placer's own sound, instruction step and object lists first.
  virtual void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction);
  /// An item that is not being collected falls off.
  virtual void RemoveFromPlacer(ItemCollection& item, bool isCollectingFromPlacer);
  void RemoveAllPlacedItems();
  bool HasItem(ItemName name) const;
  void Toggle_Placer_Covered(bool b, bool isVisibilityBlocking);
  /// It can be picked up too.
  bool IsHybridNature() const { return static_cast<bool>(itemBehaviour); }

  /// Shows only its tooltip: the HUD routes the tap to the hand while a placer matches.
  void OnDetected(bool b) override;
  void TakePlacerValuesFrom(ItemPlacer* placer) override;
  void OnCheck() const override;

  /// What it takes. Empty, or with `NONE` among them: anything.
  std::vector<ItemName> dependencyItems;
  std::vector<PlacementPoint> placementPoints;
  /// In the order of their first application.
  std::vector<Ref<ItemCollection>> itemsApplied;
  std::vector<PlayerTask> playerTasks;
  Ref<ItemCollection> itemBehaviour;
  /// Hidden while an item that blocks the view lies on it.
  std::vector<Ref<MeshRenderer>> meshObjects;
  std::vector<ItemBasedObjectsHandling> enable_itemBasedObjectsHandling_OnPlacement;
  std::vector<ItemBasedObjectsHandling> disble_itemBasedObjectsHandling_OnPlacement;
  std::vector<ItemBasedObjectsHandling> enable_itemBasedObjectsHandling_OnRemoval;
  std::vector<ItemBasedObjectsHandling> disble_itemBasedObjectsHandling_OnRemoval;

 protected:
  void InitInteractable() override { InitPlacer(); }
  virtual void InitPlacer();
  void AdoptPlaceholderValues(Collider& other) override;

 private:
  void SwitchObjectsFor(const ItemCollection& item, const std::vector<ItemBasedObjectsHandling>& list, bool active);
  /// The debug trail of the search for what an applied item switches on.
  void LogPlacementObjectsFor(const ItemCollection& item) const;
  void CheckTasks(ItemCollection& item);
};

}  // namespace fm
