#pragma once

#include "platform/scene/component.h"

namespace fm {

/// On a placeholder placer: lets the house placer that adopts it keep its own placement lists.
class CopyUtility : public Component {
 public:
  static void Describe(Type<CopyUtility>& type);

  bool CopiesPlacementLists() const { return isCopyAll || isCopyOnPlacementEnableHandling; }

  bool isCopyOnPlacementEnableHandling = false;
  bool isCopyAll = true;
};

}  // namespace fm
