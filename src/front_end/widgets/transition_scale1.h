#pragma once

#include "platform/scene/component.h"
#include "platform/timing/tweens.h"

namespace fm {

/// Scales its object to `from` while it is shown, and to `to` once it is hidden. On real time it goes to and fro
/// instead, and its image changes picture and colour at each turn.
class TransitionScale1 : public Component {
 public:
  static void Describe(Type<TransitionScale1>& type);

  void startTween();
  void ResetScale();

  void OnEnabled() override;
  void OnDisabled() override;

  Vec3 from{1};
  Vec3 to{1};
  float duration = 1;  // seconds
  float delay = 0;     // seconds
  TweenLoop Looptype = TweenLoop::Loop;
  Ease easing = Ease::InQuad;
  bool runOnStart = true;
  bool isIgnoreTimeScale = false;
  Picture One, two;

 private:
  void Dress(const Picture& picture, Color color);
};

}  // namespace fm
