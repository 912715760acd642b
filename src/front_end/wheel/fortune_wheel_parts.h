#pragma once

#include "front_end/rewards/reward_item.h"
#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class FortuneWheel;
class Image;
class Text;

/// One slice of the wheel.
class FortuneWheelSlot : public Component {
 public:
  static void Describe(Type<FortuneWheelSlot>& type);

  void Show(const RewardItem& reward);

  Ref<Text> rewardQuantity;
  Ref<Image> rewardThumbnail;
  /// Lit when the slice has won.
  Ref<SceneObject> selectedImage;
};

/// The needle, which the pegs of the turning wheel bend and let go.
class NeedleFortuneWheel : public Component {
 public:
  static void Describe(Type<NeedleFortuneWheel>& type);

  void OnFixedStep() override;

  Ref<FortuneWheel> fortuneWheel;
  Ref<SceneObject> wheel;
  Ref<AudioSource> wheelNeedleCollision;
  float bounceBackSpeed = 240;      // degrees a second
  float rotationalOffset = 6;       // degrees by which the needle meets a peg early
  float archAngle = 45;             // degrees from peg to peg
  float intactAngle = 12;           // degrees for which it stays on a peg
  float rotationalMultiplier = -3;  // its bend for each of those

 private:
  bool playSound = true;
};

/// The teaser's gift box, which opens the wheel.
class FortuneWheelAsGift : public Component {
 public:
  static void Describe(Type<FortuneWheelAsGift>& type);

  void Open();

  Ref<FortuneWheel> fortuneWheel;
  /// While one of these is shown, the box stays shut.
  std::vector<Ref<SceneObject>> panels;
};

}  // namespace fm
