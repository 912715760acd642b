/*
 * Components that hand a movement to the tween service, or set a position outright, and then leave
 * it alone. The tween classes do their work in OnEnabled and have no frame code, so a changed
 * field takes effect the next time they are enabled. GiftBoxMoveTween works out its two ends and
 * lets MoveTween do the rest. AssignPosition differs in acting once, as it starts.
 */
#include "level_objects/tweens/moving.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(MoveTween);
REGISTER_COMPONENT(GiftBoxMoveTween);
REGISTER_COMPONENT(MoveToObject);
REGISTER_COMPONENT(ShakeTween);
REGISTER_COMPONENT(AssignPosition);

void MoveTween::Describe(Type<MoveTween>& type) {
  type.Field("shouldResetStartPos", &MoveTween::shouldResetStartPos);
  type.Field("reverse", &MoveTween::reverse);
  type.Field("ignoreTimeScale", &MoveTween::ignoreTimeScale);
  type.Field("time", &MoveTween::time).AtLeast(0);
  type.Field("waitForNextLoop", &MoveTween::waitForNextLoop).AtLeast(0);
  type.Field("StartPos", &MoveTween::StartPos);
  type.Field("EndPos", &MoveTween::EndPos);
  type.Field("EaseType", &MoveTween::EaseType);
  type.Field("EaseTypeReverse", &MoveTween::EaseTypeReverse);
  type.Field("loopType", &MoveTween::loopType);
}

void MoveTween::OnEnabled() {
  // With neither flag the object sets off from where it stands. In reverse it jumps to EndPos even
  // if shouldResetStartPos is off.
  if (reverse || shouldResetStartPos) Object().SetLocalPosition(reverse ? EndPos : StartPos);
  Tweens().MoveTo(Object(), reverse ? StartPos : EndPos,
                  {.time = time,
                   .delay = waitForNextLoop,
                   .ease = reverse ? EaseTypeReverse : EaseType,
                   .loop = loopType,
                   .local = true,
                   .realTime = ignoreTimeScale});
}

void GiftBoxMoveTween::Describe(Type<GiftBoxMoveTween>& type) {
  type.Base<MoveTween>();
  type.Field("offsetPosition", &GiftBoxMoveTween::offsetPosition);
}

void GiftBoxMoveTween::OnEnabled() {
  // Both ends are overwritten on each enabling, so values set for them in the scene have no
  // effect. Moves add up: with an offset of 2 in Y, an object at 0 goes to 2, and enabled again
  // there it goes on to 4. The ends must be set before the base call, which reads them.
  StartPos = Object().LocalPosition();
  EndPos = StartPos + offsetPosition;
  MoveTween::OnEnabled();
}

void MoveToObject::Describe(Type<MoveToObject>& type) {
  type.Field("nullifyParent", &MoveToObject::nullifyParent);
  type.Field("targetObject", &MoveToObject::targetObject);
  type.Field("moveTime", &MoveToObject::moveTime).AtLeast(0);
  type.Field("easeType", &MoveToObject::easeType);
}

void MoveToObject::OnEnabled() {
  if (nullifyParent) Object().SetParent(nullptr);
  // The target's position is read once, so later movement of the target is not followed. Without a
  // target nothing moves, though the parent may already have been dropped.
  if (targetObject) Tweens().MoveTo(Object(), targetObject->Position(), {.time = moveTime, .ease = easeType});
}

void ShakeTween::Describe(Type<ShakeTween>& type) {
  type.Field("shakeType", &ShakeTween::shakeType);
  type.Field("time", &ShakeTween::time).AtLeast(0);
  type.Field("waitForNextLoop", &ShakeTween::waitForNextLoop).AtLeast(0);
  type.Field("speed", &ShakeTween::speed).AtLeast(0);
  type.Field("shakeMagnitude", &ShakeTween::shakeMagnitude);
  type.Field("EaseType", &ShakeTween::EaseType);
  type.Field("loopType", &ShakeTween::loopType);
}

void ShakeTween::OnEnabled() {
  const Tween how{
      .time = time, .speed = speed, .delay = waitForNextLoop, .ease = EaseType, .loop = loopType, .local = true};
  if (shakeType == ShakeType::position) Tweens().ShakePosition(Object(), shakeMagnitude, how);
  if (shakeType == ShakeType::rotation) Tweens().ShakeRotation(Object(), shakeMagnitude, how);
  if (shakeType == ShakeType::scale) Tweens().ShakeScale(Object(), shakeMagnitude, how);
}

void AssignPosition::Describe(Type<AssignPosition>& type) {
  type.Field("ObjectToFollow", &AssignPosition::ObjectToFollow).Required();
}

void AssignPosition::OnStarted() {
  // ObjectToFollow holds a tag, and the position is copied a single time. If nothing has the tag,
  // the object stays where it is.
  if (const SceneObject* target = Scenes().FindByTag(ObjectToFollow)) Object().SetPosition(target->Position());
}

}  // namespace fm
