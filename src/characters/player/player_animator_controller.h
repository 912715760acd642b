#pragma once

#include "platform/scene/component.h"

namespace fm {

class Animator;

/// Each is also the name of the animator parameter that it drives.
NAMED_ENUM(AnimationType, SINGLE_HAND, DOUBLE_HAND, FORWARD, TURN, JUMP, CROUCH, ONGROUND, THROW_SH, THROW_DH,
           FILLENERGY);
NAMED_ENUM(ParameterType, INT, FLOAT, BOOL, TRIGGER);

struct AnimatorParameterType {
  static void Describe(Type<AnimatorParameterType>& type);

  ParameterType parameterType = ParameterType::INT;
  AnimationType animationType = AnimationType::SINGLE_HAND;
};

/// Sets the parameters of the player's animator, each as the kind that its table says, or else as an integer.
class PlayerAnimatorController {
 public:
  static void Describe(Type<PlayerAnimatorController>& type);

  void Init(Animator* animator);
  void PlayAnimationType(AnimationType type, bool isOn) { PlayAnimationType(type, isOn ? 1.0f : 0.0f); }
  void PlayAnimationType(AnimationType type, float value);

  std::vector<AnimatorParameterType> animationsType;

 private:
  Ref<Animator> animator_;
};

}  // namespace fm
