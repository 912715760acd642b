#pragma once

#include "core/level/lock_info.h"
#include "interaction/items/item_name.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace fm {

class ClosetDoorsOpen;

/// Padlocks cupboards. An entry whose index or colour does not exist, or whose cupboard has no lock, is skipped.
class ChockeyLockManager : public Component {
 public:
  static void Describe(Type<ChockeyLockManager>& type);

  void LockChockeys(const std::vector<ChockeyLockInfo>& chockeysToLock);

  std::vector<Ref<ClosetDoorsOpen>> allChockeys;
  /// The key and the look of each colour.
  std::vector<ItemName> chockeyLockDependency;
  std::vector<MaterialRef> chockeyLockMaterials;
};

}  // namespace fm
