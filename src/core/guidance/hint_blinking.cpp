/*
 * One routine drives the hint button: it waits until a hint can be revealed, then repeats bursts
 * of blinks with long rests between them until none is left. A reset stops that routine, puts the
 * button at rest and starts a new one, so two never blink against each other. Light swaps the
 * picture and colour, while Pulse runs the scale animation and notes that it did.
 */
#include "core/guidance/hint_blinking.h"

#include "core/game_manager.h"
#include "core/guidance/hint_manager.h"
#include "front_end/widgets/scale_anim.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

constexpr int kBlinks = 6;
// With a delay of 0.2 seconds, a burst lasts 6 * 2 * 0.2 = 2.4 seconds and the rest 50 * 0.2 = 10.
constexpr float kRestInBlinkDelays = 50;

}  // namespace

REGISTER_COMPONENT(HintBlinking);

void HintBlinking::Describe(Type<HintBlinking>& type) {
  type.Field("timetoWaitBeforeCheck", &HintBlinking::timetoWaitBeforeCheck).AtLeast(0);
  type.Field("timeForBlinkingDelay", &HintBlinking::timeForBlinkingDelay).AtLeast(0);
  type.Field("hintBtnImage", &HintBlinking::hintBtnImage).Required();
  type.Field("hintSprite1", &HintBlinking::hintSprite1).Required();
  type.Field("hintSprite2", &HintBlinking::hintSprite2).Required();
  type.Field("blinkColor", &HintBlinking::blinkColor);
  type.Field("hintBlinkingAudioSource", &HintBlinking::hintBlinkingAudioSource);
}

void HintBlinking::ResetHintBlinking() {
  StopRoutines();
  Light(false);
  if (isPulsing_) Pulse(false);  // the tutorial's pulse is not this one's to stop
  Start(Remind());
}

Routine HintBlinking::Remind() {
  const auto isHintAvailable = [] { return GameManager::Instance->hintManager->IsHintAvailable(); };
  // The wait comes before the check, so the button stays at rest for a while after a reset even if
  // a hint is there.
  do {
    co_await Seconds(timetoWaitBeforeCheck);
  } while (!isHintAvailable());

  while (isHintAvailable()) {
    Pulse(true);
    for (int blink = 0; blink < kBlinks; ++blink) {
      co_await Seconds(timeForBlinkingDelay);
      Light(false);
      co_await Seconds(timeForBlinkingDelay);
      if (hintBlinkingAudioSource) hintBlinkingAudioSource->Play();
      Light(true);
    }
    Pulse(false);
    Light(false);
    co_await Seconds(kRestInBlinkDelays * timeForBlinkingDelay);
  }
}

void HintBlinking::Light(bool lit) {
  hintBtnImage->picture = lit ? hintSprite2 : hintSprite1;
  hintBtnImage->color = lit ? blinkColor : Color();
}

void HintBlinking::Pulse(bool pulsing) {
  isPulsing_ = pulsing;
  if (auto* pulse = Object().Get<ScaleAnim>()) pulse->SetEnabled(pulsing);
  // The animation can be stopped at any size, so the scale is put back by hand.
  if (!pulsing) Object().SetLocalScale(Vec3(1));
}

}  // namespace fm
