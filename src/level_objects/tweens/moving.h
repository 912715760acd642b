#pragma once

#include "platform/scene/component.h"
#include "platform/timing/tweens.h"

namespace fm {

// Each of these acts when it is enabled, so switching it off and on plays it again.

/// Moves its object between two local positions.
class MoveTween : public Component {
 public:
  static void Describe(Type<MoveTween>& type);
  void OnEnabled() override;

  bool shouldResetStartPos = false;
  /// From `EndPos` back to `StartPos`.
  bool reverse = false;
  bool ignoreTimeScale = true;
  float time = 0;             // seconds
  float waitForNextLoop = 0;  // seconds before the move and each repeat
  Vec3 StartPos{0};
  Vec3 EndPos{0};
  Ease EaseType = Ease::OutBounce;
  Ease EaseTypeReverse = Ease::OutBounce;
  TweenLoop loopType = TweenLoop::None;
};

/// Moves its object by an offset from wherever it stands.
class GiftBoxMoveTween : public MoveTween {
 public:
  static void Describe(Type<GiftBoxMoveTween>& type);
  void OnEnabled() override;

  Vec3 offsetPosition{0};
};

/// Moves its object to where another one is at that moment.
class MoveToObject : public Component {
 public:
  static void Describe(Type<MoveToObject>& type);
  void OnEnabled() override;

  bool nullifyParent = false;
  Ref<SceneObject> targetObject;
  float moveTime = 0;  // seconds
  Ease easeType = Ease::OutBounce;
};

/// Shakes its object's local position, rotation or scale.
class ShakeTween : public Component {
 public:
  NESTED_NAMED_ENUM(ShakeType, position, rotation, scale);

  static void Describe(Type<ShakeTween>& type);
  void OnEnabled() override;

  ShakeType shakeType = ShakeType::position;
  float time = 0;             // seconds
  float waitForNextLoop = 0;  // seconds before the shake and each repeat
  float speed = 0;            // units or degrees a second, as the tweens take it
  Vec3 shakeMagnitude{0};
  Ease EaseType = Ease::OutBounce;
  TweenLoop loopType = TweenLoop::None;
};

/// Jumps, as it starts, to the object with a tag.
class AssignPosition : public Component {
 public:
  static void Describe(Type<AssignPosition>& type);
  void OnStarted() override;

  std::string ObjectToFollow;
};

}  // namespace fm
