/*
 * Turns a typed animation request into one write on the platform's animator. The enum value's name
 * serves as the parameter name, and a table filled from content picks the kind of setter. Init
 * must come first, since a request made without an animator is dropped.
 */
#include "characters/player/player_animator_controller.h"

#include "platform/animation/animator.h"
#include "platform/platform.h"

namespace fm {

void AnimatorParameterType::Describe(Type<AnimatorParameterType>& type) {
  type.Field("parameterType", &AnimatorParameterType::parameterType);
  type.Field("animationType", &AnimatorParameterType::animationType);
}

void PlayerAnimatorController::Describe(Type<PlayerAnimatorController>& type) {
  type.Field("animationsType", &PlayerAnimatorController::animationsType);
}

void PlayerAnimatorController::Init(Animator* animator) { animator_ = animator; }

void PlayerAnimatorController::PlayAnimationType(AnimationType type, float value) {
  if (!animator_) return;
  const std::string_view name = EnumTableOf(type).NameOf(static_cast<int>(type));
  const auto entry = std::ranges::find(animationsType, type, &AnimatorParameterType::animationType);
  switch (entry == animationsType.end() ? ParameterType::INT : entry->parameterType) {
    case ParameterType::INT:
      // The sign is dropped and then the fraction is cut, so -1.7 becomes 1 and 0.5 becomes 0; a
      // blend value such as 0.5 needs a FLOAT row.
      return animator_->SetInteger(name, static_cast<int>(std::abs(value)));
    case ParameterType::FLOAT:
      return animator_->SetFloat(name, value);
    case ParameterType::BOOL:
      // Exactly 1 counts as true, which is what the bool overload passes.
      return animator_->SetBool(name, value == 1);
    case ParameterType::TRIGGER:
      return animator_->SetTrigger(name);
  }
}

}  // namespace fm
