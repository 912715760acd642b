#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Makes its object pulse while it is enabled. Enabled again, it goes on from where it stopped.
class ScaleAnim : public Component {
 public:
  static void Describe(Type<ScaleAnim>& type);

  void OnStarted() override { restingScale_ = Object().LocalScale(); }
  void OnFrame() override;

  float transformScale = 1.2f;

 private:
  Vec3 restingScale_{1};
  float phase_ = 0;  // 0..2: out, and back
};

}  // namespace fm
