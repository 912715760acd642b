/*
 * Runs scale tweens on its object. Switching it on starts a tween to `from` if runOnStart is set,
 * and switching it off starts a short one to `to`. With isIgnoreTimeScale, startTween and
 * ResetScale name each other as onDone, so that they take turns, and each dresses the image before
 * it scales.
 */
#include "front_end/widgets/transition_scale1.h"

#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {

REGISTER_COMPONENT(TransitionScale1);

void TransitionScale1::Describe(Type<TransitionScale1>& type) {
  type.Field("from", &TransitionScale1::from);
  type.Field("to", &TransitionScale1::to);
  type.Field("duration", &TransitionScale1::duration).AtLeast(0);
  type.Field("delay", &TransitionScale1::delay).AtLeast(0);
  type.Field("Looptype", &TransitionScale1::Looptype);
  type.Field("easing", &TransitionScale1::easing);
  type.Field("runOnStart", &TransitionScale1::runOnStart);
  type.Field("isIgnoreTimeScale", &TransitionScale1::isIgnoreTimeScale);
  type.Field("One", &TransitionScale1::One);
  type.Field("two", &TransitionScale1::two);
  type.Action("startTween", &TransitionScale1::startTween);
}

void TransitionScale1::OnEnabled() {
  if (runOnStart) startTween();
}

void TransitionScale1::OnDisabled() {
  // Takes a fixed 0.1 s, whatever duration and delay say.
  Tweens().ScaleTo(Object(), to, {.time = 0.1f, .ease = easing, .loop = Looptype});
}

void TransitionScale1::startTween() {
  // The delay applies on each pass through here but not in ResetScale: with duration 1 and delay
  // 0.5, one pass here and one back add up to 2.5 seconds.
  Tween how{.time = duration, .delay = delay, .ease = easing, .loop = Looptype, .realTime = isIgnoreTimeScale};
  if (isIgnoreTimeScale) {
    Dress(One, {0x43 / 255.0f, 1, 0, 1});
    how.onDone = {this, &TransitionScale1::ResetScale};
  }
  Tweens().ScaleTo(Object(), from, how);
}

void TransitionScale1::ResetScale() {
  Dress(two, {1, 1, 1, 1});
  Tweens().ScaleTo(Object(), to,
                   {.time = duration,
                    .ease = easing,
                    .loop = Looptype,
                    .realTime = true,
                    .onDone = {this, &TransitionScale1::startTween}});
}

void TransitionScale1::Dress(const Picture& picture, Color color) {
  // Without isIgnoreTimeScale, startTween does not come here, so the object then needs no Image.
  const Ref<Image> image = Object().Get<Image>();
  image->picture = picture;
  image->color = color;
}

}  // namespace fm
