#pragma once

#include "core/level/lock_info.h"
#include "platform/scene/component.h"

namespace fm {

class InteractableDoor;

/// Boards windows up and sets traps under them. An entry whose index does not exist is skipped.
class WindowLockManager : public Component {
 public:
  static void Describe(Type<WindowLockManager>& type);

  void LockWindows(const std::vector<WindowLockInfo>& windowsToLock);
  void PlaceTrapsNearWindows(const std::vector<WindowLockInfo>& windowsForTrap);

  /// Profiles hold indexes into this list: add only at its end.
  std::vector<Ref<InteractableDoor>> allWindows;
  Template trapToPlace;
  /// The planks.
  Template LockObjectToInstantiate;
};

}  // namespace fm
