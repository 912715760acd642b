#pragma once

#include "interaction/placers/item_placer.h"

namespace fm {

class PlankManager;

/// One place at which a tool pulls planks off a window.
class WindowLocked : public ItemPlacer {
 public:
  static void Describe(Type<WindowLocked>& type);

  bool CheckDependency(const ItemCollection* item) const override;
  void ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) override;

  Ref<PlankManager> plankManager;
  /// Each has a plank for either side of the wall as its children, and those have their nails.
  std::vector<Ref<SceneObject>> WindowPlanks;

 private:
  Routine PullOff(Ref<SceneObject> planks);

  bool isPulled_ = false;
};

}  // namespace fm
