#pragma once

#include "platform/scene/component.h"

namespace fm {

class ScrollArea;

/// The item store inside a level. It is open while its object is active.
class GameplayStockInventory : public Component {
 public:
  static void Describe(Type<GameplayStockInventory>& type);

  /// Lifts what a tutorial has blocked.
  void normalizeInventory();

  Ref<SceneObject> accessBlocker;
  Ref<SceneObject> closeButton;
  Ref<ScrollArea> scroll;
  bool closeOnPurchase = false;
};

}  // namespace fm
