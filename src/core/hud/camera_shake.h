#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Jitters its object while enabled, and switches itself off when its time has run out.
class CameraShake : public Component {
 public:
  static void Describe(Type<CameraShake>& type);

  void OnEnabled() override { restingPosition_ = Object().LocalPosition(); }
  void OnFrame() override;

  float shakeDuration = 0;   // seconds that remain
  float shakeAmount = 0.7f;  // metres
  float decreaseFactor = 1;

 private:
  Vec3 restingPosition_{0};
};

}  // namespace fm
