#pragma once

#include "core/level/lock_info.h"
#include "interaction/items/item_name.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace fm {

class DoorManual;

/// Padlocks doors and sets traps behind them. An entry whose index or colour does not exist is skipped.
class DoorLockManager : public Component {
 public:
  static void Describe(Type<DoorLockManager>& type);

  void LockDoors(const std::vector<DoorLockInfo>& doorsToLock);
  void PlaceTrapsNearDoors(const std::vector<DoorLockInfo>& doorsForTrap);

  Template trapToPlace;
  /// Profiles hold indexes into this list: add only at its end.
  std::vector<Ref<DoorManual>> allDoors;
  /// The key and the look of each colour.
  std::vector<ItemName> doorLockDependency;
  std::vector<MaterialRef> doorLockMaterials;
};

}  // namespace fm
