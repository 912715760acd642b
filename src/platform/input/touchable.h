#pragma once

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace fm {

/// Hears when the primary pointer comes down where the main camera sees a collider on or below its object.
class Touchable : public Component {
 public:
  static void Describe(Type<Touchable>& type);

  void OnFrame() override;

  Signal<> onTouched;
};

}  // namespace fm
