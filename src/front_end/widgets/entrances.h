#pragma once

#include "platform/scene/component.h"
#include "platform/timing/tweens.h"

namespace fm {

// Each of these acts when it is enabled, so switching it off and on plays it again.

class ScaleTween : public Component {
 public:
  static void Describe(Type<ScaleTween>& type);

  /// Plays it from `startScale`, on real time.
  void AdjustScale();

  void OnEnabled() override;

  bool shouldResetStartScale = false;
  Vec3 startScale{0};
  Vec3 endScale{1};
  Ease EaseType = Ease::OutBounce;
  TweenLoop loopType = TweenLoop::None;
  float time = 0;  // seconds
};

/// Turns its object between local Euler angles.
class RotateTween : public Component {
 public:
  static void Describe(Type<RotateTween>& type);

  void OnEnabled() override;

  bool shouldResetStartRotation = false;
  Vec3 startRotation{0};
  Vec3 endRotation{0};
  Ease EaseType = Ease::OutBounce;
  TweenLoop loopType = TweenLoop::None;
  float time = 0;  // seconds
};

/// Bounces its object from one scale to another in half a second.
class AnimateScale : public Component {
 public:
  static void Describe(Type<AnimateScale>& type);

  void OnEnabled() override;

  Vec3 StartScale{0};
  Vec3 ScaleToAnimate{1};
};

/// Slides its object to a place on its parent.
class ImageAnimation : public Component {
 public:
  static void Describe(Type<ImageAnimation>& type);

  void OnEnabled() override { Start(Slide()); }

  Vec2 finalPosition{0};
  float time = 0;   // seconds
  float Delay = 0;  // seconds
  Ease easeType = Ease::InQuad;

 private:
  Routine Slide();
};

/// Snaps its object narrow, and keeps it so.
class StretchOnEnable : public Component {
 public:
  void OnEnabled() override { Start(Stretch()); }

 private:
  Routine Stretch();
  void SnapWidthTo(float width, float seconds);
};

}  // namespace fm
