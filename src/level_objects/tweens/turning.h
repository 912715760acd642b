#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Swings an object open and shut again whenever it is enabled.
class AnimationOfObject : public Component {
 public:
  static void Describe(Type<AnimationOfObject>& type);
  void OnEnabled() override { Start(Swing()); }

  Ref<SceneObject> ObjectToAnimate;
  // Local Euler angles.
  Vec3 AnimationAngle{0};
  Vec3 PreviousAngle{0};

 private:
  Routine Swing();
};

/// Spins its object about its own axes.
class Rotate : public Component {
 public:
  static void Describe(Type<Rotate>& type);
  void OnFrame() override;

  Vec3 rotateAngle{0};  // degrees a second, at speed 1
  float speed = 1;
};

/// Keeps its object facing another.
class LookToTarget : public Component {
 public:
  static void Describe(Type<LookToTarget>& type);
  void OnStarted() override;
  void OnFrame() override;

  Ref<SceneObject> target;
  /// Finds the target by `targetName` as it starts.
  bool shouldAutoDetectTarget = false;
  std::string targetName;
};

}  // namespace fm
