#pragma once

#include "platform/scene/component.h"

namespace fm {

class ScaleAnim;

/// The tray's way into the item store.
class InventoryTrayCanvas : public Component {
 public:
  static void Describe(Type<InventoryTrayCanvas>& type);

  Ref<ScaleAnim> openStoreButton;
};

}  // namespace fm
