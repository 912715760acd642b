#pragma once

#include "platform/scene/component.h"

namespace fm {

class LevelBasedItemCollection;

/// Receives the clip events of an item's animated child.
class ItemAnimatorHelper : public Component {
 public:
  static void Describe(Type<ItemAnimatorHelper>& type);

  /// Hides its parent.
  void ToggleObject();
  void Toggle_Particle(int i);

  void OnStarted() override;

 private:
  Ref<LevelBasedItemCollection> levelBasedIteCollection;
};

}  // namespace fm
