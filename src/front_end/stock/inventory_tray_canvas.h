#pragma once

#include "platform/scene/component.h"

namespace fm {

class ScaleAnim;

/// The tray's way into the item store.
class InventoryTrayCanvas : public Component {
 public:
  static void Describe(Type<InventoryTrayCanvas>& type);

  /// The store button's first listener; its second shows the panel.
  void TutorialHandlingForTrayButton();

  Ref<ScaleAnim> openStoreButton;
};

}  // namespace fm
