#pragma once

#include "platform/scene/component.h"

namespace fm {

class InteractableItem;

/// A place on a placer for one item.
struct PlacementPoint {
  static void Describe(Type<PlacementPoint>& type);

  void ChangeStatusToIdle() {
    isOccupied = false;
    occupancyObject = nullptr;
  }

  Ref<SceneObject> point;
  /// The item takes the point's local angles as its world angles.
  bool FollowRotation = false;
  bool isOccupied = false;
  Ref<InteractableItem> occupancyObject;
};

}  // namespace fm
