/*
 * Flies an object to its goal each time it is enabled, then hides it and puts it back, so it can
 * be shown again. A star is steered in screen pixels and a coin in local positions, and both share
 * one tween from 0 to 1.
 */
#include "front_end/widgets/coins_animation.h"

#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/rect.h"

namespace fm {

REGISTER_COMPONENT(CoinsAnimation);

void CoinsAnimation::Describe(Type<CoinsAnimation>& type) {
  type.Field("finalPosition", &CoinsAnimation::finalPosition);
  type.Field("time", &CoinsAnimation::time).AtLeast(0);
  type.Field("Delay", &CoinsAnimation::Delay).AtLeast(0);
  type.Field("isStar", &CoinsAnimation::isStar);
}

void CoinsAnimation::OnEnabled() {
  // A flight that was cut short is dropped first, or it would go on moving the object from its
  // restored place.
  Tweens().Stop(Object());
  Object().SetLocalPosition(startPos);
  Start(Fly());
}

Routine CoinsAnimation::Fly() {
  co_await Seconds(Delay);
  // Read after the delay, in the same units as `finalPosition`. Halfway from (0, 0) to (100, 40),
  // MoveUiElement receives (50, 20).
  const Vec2 from = isStar ? ScreenPositionOf(Object()) : Vec2(Object().LocalPosition());
  const Callback<float> step(this, [this, from](float way) { MoveUiElement(Lerp(from, finalPosition, way)); });
  Tweens().Value(Object(), 0, 1, step, {.time = time, .onDone = {this, &CoinsAnimation::DestroyObject}});
}

void CoinsAnimation::MoveUiElement(Vec2 position) {
  Object().SetLocalPosition(Vec3(isStar ? OffsetToReach(Object(), position) : position, 0));
}

void CoinsAnimation::DestroyObject() {
  Object().SetActive(false);
  Object().SetLocalPosition(startPos);
}

}  // namespace fm
