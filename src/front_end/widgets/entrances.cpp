/*
 * Plays small entrance effects, each set off by enabling its component. Most hand a single tween
 * to Tweens() and are done, while the sliding and stretching ones run as routines because they
 * have to wait. An effect that does not set its starting value begins from wherever its object
 * currently is.
 */
#include "front_end/widgets/entrances.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(RotateTween);
REGISTER_COMPONENT(AnimateScale);
REGISTER_COMPONENT(ImageAnimation);
REGISTER_COMPONENT(StretchOnEnable);

void ScaleTween::Describe(Type<ScaleTween>& type) {
  type.Field("shouldResetStartScale", &ScaleTween::shouldResetStartScale);
  type.Field("startScale", &ScaleTween::startScale);
  type.Field("endScale", &ScaleTween::endScale);
  type.Field("EaseType", &ScaleTween::EaseType);
  type.Field("loopType", &ScaleTween::loopType);
  type.Field("time", &ScaleTween::time).AtLeast(0);
  type.Action("AdjustScale", &ScaleTween::AdjustScale);
}

void ScaleTween::OnEnabled() {
  // Without the reset, playing it again after it has finished starts at `endScale` and shows no
  // change.
  if (shouldResetStartScale) Object().SetLocalScale(startScale);
  Tweens().ScaleTo(Object(), endScale, {.time = time, .ease = EaseType, .loop = loopType});
}

// Resets the scale whatever `shouldResetStartScale` says, so a call always plays the full range.
void ScaleTween::AdjustScale() {
  Object().SetLocalScale(startScale);
  Tweens().ScaleTo(Object(), endScale, {.time = time, .ease = EaseType, .loop = loopType, .realTime = true});
}

void RotateTween::Describe(Type<RotateTween>& type) {
  type.Field("shouldResetStartRotation", &RotateTween::shouldResetStartRotation);
  type.Field("startRotation", &RotateTween::startRotation);
  type.Field("endRotation", &RotateTween::endRotation);
  type.Field("EaseType", &RotateTween::EaseType);
  type.Field("loopType", &RotateTween::loopType);
  type.Field("time", &RotateTween::time).AtLeast(0);
}

void RotateTween::OnEnabled() {
  if (shouldResetStartRotation) Object().SetLocalEuler(startRotation);
  Tweens().RotateTo(Object(), endRotation, {.time = time, .ease = EaseType, .loop = loopType, .local = true});
}

void AnimateScale::Describe(Type<AnimateScale>& type) {
  type.Field("StartScale", &AnimateScale::StartScale);
  type.Field("ScaleToAnimate", &AnimateScale::ScaleToAnimate);
}

// Unlike ScaleTween, it sets the starting scale every time, and its length and easing are fixed.
void AnimateScale::OnEnabled() {
  Object().SetLocalScale(StartScale);
  Tweens().ScaleTo(Object(), ScaleToAnimate, {.time = 0.5f, .ease = Ease::OutBounce});
}

void ImageAnimation::Describe(Type<ImageAnimation>& type) {
  type.Field("finalPosition", &ImageAnimation::finalPosition);
  type.Field("time", &ImageAnimation::time).AtLeast(0);
  type.Field("Delay", &ImageAnimation::Delay).AtLeast(0);
  type.Field("easeType", &ImageAnimation::easeType);
}

Routine ImageAnimation::Slide() {
  co_await Seconds(Delay);
  // Starts from the object's present place and does not put it back, so a second run only makes up
  // for what has moved it since.
  Tweens().MoveTo(Object(), Vec3(finalPosition, 0), {.time = time, .ease = easeType, .local = true});
}

Routine StretchOnEnable::Stretch() {
  SnapWidthTo(0.4f, 0.2f);
  // Each wait outlasts its snap, 0.4 against 0.2 seconds and later 0.25 against 0.05, so one tween
  // ends before the next begins. The wait in the loop also gives control back; without it the loop
  // would never end.
  co_await Seconds(0.4f);
  while (true) {
    SnapWidthTo(0.29f, 0.05f);
    co_await Seconds(0.25f);
  }
}

void StretchOnEnable::SnapWidthTo(float width, float seconds) {
  // Height and depth are read afresh for each snap, so only the width is changed.
  const Vec3 scale = Object().LocalScale();
  Tweens().ScaleTo(Object(), {width, scale.y, scale.z}, {.time = seconds, .ease = Ease::InElastic});
}

}  // namespace fm
