/*
 * Three ways to turn an object: a timed swing there and back, a steady spin, and facing a target.
 * The swing is a routine that starts two tweens, while the other two work frame by frame.
 */
#include "level_objects/tweens/turning.h"

#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(AnimationOfObject);
REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(LookToTarget);

void AnimationOfObject::Describe(Type<AnimationOfObject>& type) {
  type.Field("ObjectToAnimate", &AnimationOfObject::ObjectToAnimate).Required();
  type.Field("AnimationAngle", &AnimationOfObject::AnimationAngle);
  type.Field("PreviousAngle", &AnimationOfObject::PreviousAngle);
}

Routine AnimationOfObject::Swing() {
  co_await Seconds(0.01f);
  Tweens().RotateTo(*ObjectToAnimate, AnimationAngle, {.time = 0.2f, .local = true});
  // The turn takes 0.2 s of this wait, so the object rests open for about 0.3 s before it swings
  // back.
  co_await Seconds(0.5f);
  Tweens().RotateTo(*ObjectToAnimate, PreviousAngle, {.time = 0.5f, .local = true});
}

void Rotate::Describe(Type<Rotate>& type) {
  type.Field("rotateAngle", &Rotate::rotateAngle);
  type.Field("speed", &Rotate::speed);
}

// Scaled by frame time: 90 degrees at speed 2 over a 0.02 s frame gives 3.6 degrees.
void Rotate::OnFrame() { Object().Rotate(rotateAngle * Clock().Delta() * speed); }

void LookToTarget::Describe(Type<LookToTarget>& type) {
  type.Field("target", &LookToTarget::target);
  type.Field("shouldAutoDetectTarget", &LookToTarget::shouldAutoDetectTarget);
  type.Field("targetName", &LookToTarget::targetName);
}

void LookToTarget::OnStarted() {
  // The lookup replaces a target set by hand, even when it finds nothing.
  if (shouldAutoDetectTarget) target = Scenes().FindByName(targetName);
}

void LookToTarget::OnFrame() {
  if (target) Object().LookAt(target->Position());
}

}  // namespace fm
