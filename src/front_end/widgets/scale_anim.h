#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Makes its object pulse while it is enabled.
class ScaleAnim : public Component {
 public:
  static void Describe(Type<ScaleAnim>& type);

  void OnEnabled() override;
  void OnDisabled() override;

  float transformScale = 1.2f;
};

}  // namespace fm
