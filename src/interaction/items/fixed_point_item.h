#pragma once

#include "interaction/items/item_collection.h"

namespace fm {

/// An item that snaps onto its placement point instead of flying there.
class FixedPointItem : public ItemCollection {
 public:
  static void Describe(Type<FixedPointItem>& type);

  void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;

  /// It faces the way the player looks, tilted by `extraRotationTAdd` degrees, and settles from there.
  bool addExtraRotation = true;
  float extraRotationTAdd = 8;
  Vec3 defaultEulerAngle{-90, 0, 0};
  /// Placing it runs its own object lists.
  bool useOnInteractionOnPlacement = false;
};

}  // namespace fm
