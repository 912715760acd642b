#pragma once

#include "platform/scene/component.h"

namespace fm {

class ScaleAnim;

/// An energy bar on a screen.
class EnergyMeter : public Component {
 public:
  static void Describe(Type<EnergyMeter>& type);

  Ref<SceneObject> refillBtn;
  Ref<ScaleAnim> refillScale;
};

}  // namespace fm
