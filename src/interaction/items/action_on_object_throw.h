#pragma once

#include "interaction/items/fixed_point_item.h"

namespace fm {

/// An item that switches objects whenever it leaves the hand, such as a cage that bursts open.
class ActionOnObjectThrow : public FixedPointItem {
 public:
  static void Describe(Type<ActionOnObjectThrow>& type);

  void DropItem(bool isOnlyExcluding) override;
  void OnCheck() const override;

  std::vector<Ref<SceneObject>> objectsToEnableOnThrow;
  std::vector<Ref<SceneObject>> objectsToDisableOnThrow;
  std::vector<float> objectsEnableTimeOnThrow;
  std::vector<float> objectsDisableTimeOnThrow;
  /// Which of the objects stay behind instead of flying with the item. Those beyond the list's end fly along.
  std::vector<bool> UnparentEnableObjectOnThrow;
  std::vector<bool> UnparentDisableObjectOnThrow;
};

}  // namespace fm
