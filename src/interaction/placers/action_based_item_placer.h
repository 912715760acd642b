#pragma once

#include "interaction/placers/item_dependency.h"
#include "interaction/placers/level_based_item_placer.h"

namespace fm {

/// A placer at which a pair of items, or a single tool, changes the scene and may hurt the unprotected player.
class ActionBasedItemPlacer : public LevelBasedItemPlacer {
 public:
  static void Describe(Type<ActionBasedItemPlacer>& type);

  bool CheckDependency(const ItemCollection* item) const override;
  bool HasDependencies() const override { return !dependencyObjects.empty(); }
  void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;
  virtual void ChangeStateAfterDependency(const ItemDependency& dependency);

  std::vector<ItemDependency> dependencyObjects;
  /// Adoption takes the placeholder's `dependencyItems` even when it is another thing.
  bool copyDependencies = false;
  /// A completed pair hides `selfMeshes`.
  bool DisableSelfAppearance = false;
  std::vector<Ref<MeshRenderer>> selfMeshes;
  /// What a completed pair makes unusable.
  std::vector<Ref<InteractableItem>> interactableItemsToDisable;

 protected:
  void AdoptPlaceholderValues(Collider& other) override;

 private:
  const ItemDependency* CurrentDependency(ItemName item) const;
  bool isCompleteDependencyMet(const ItemDependency& dependency) const;
  void HideSelf();
};

}  // namespace fm
