#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class Image;

/// Makes the hint button blink now and then, while there is a hint to reveal.
class HintBlinking : public Component {
 public:
  static void Describe(Type<HintBlinking>& type);

  /// Ends any blinking, and waits anew for a hint.
  void ResetHintBlinking();

  void OnEnabled() override { ResetHintBlinking(); }

  float timetoWaitBeforeCheck = 20;   // seconds
  float timeForBlinkingDelay = 0.2f;  // seconds
  Ref<Image> hintBtnImage;
  Picture hintSprite1, hintSprite2;  // at rest, and lit
  Color blinkColor{1, 0, 0, 1};
  Ref<AudioSource> hintBlinkingAudioSource;

 private:
  Routine Remind();
  void Light(bool lit);
  void Pulse(bool pulsing);

  bool isPulsing_ = false;
};

}  // namespace fm
