/*
 * Registers the two flags behind CopiesPlacementLists; isCopyAll starts out true, so the lists are
 * copied by default.
 */
#include "interaction/items/copy_utility.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(CopyUtility);

void CopyUtility::Describe(Type<CopyUtility>& type) {
  type.Field("isCopyOnPlacementEnableHandling", &CopyUtility::isCopyOnPlacementEnableHandling);
  type.Field("isCopyAll", &CopyUtility::isCopyAll);
}

}  // namespace fm
