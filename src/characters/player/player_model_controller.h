#pragma once

#include "characters/player/player_animator_controller.h"

namespace fm {

class PlayerController;

/// Animates the player's model, and poses it so that torso and holding arms follow the view.
class PlayerModelController : public Component {
 public:
  static void Describe(Type<PlayerModelController>& type);

  /// 0 stands, 0.5 walks, 1 runs.
  void SetAnimatorSpeed(float forward) { animatorController.PlayAnimationType(AnimationType::FORWARD, forward); }
  void Toggle_OnGrounded(bool isOn) { animatorController.PlayAnimationType(AnimationType::ONGROUND, isOn); }
  void SetJump(bool isOn) { animatorController.PlayAnimationType(AnimationType::JUMP, isOn); }
  void SetCrouch(bool isOn) { animatorController.PlayAnimationType(AnimationType::CROUCH, isOn); }
  void SingleHandHolding(bool isOn);
  void DoubleHandHolding(bool isOn);
  void Throw_SingleHanded();
  void Throw_DoubleHanded();
  void ResetOffsets() { heldPitch_ = Vec2(0); }
  /// A clip event.
  void FootStepsSound();

  void OnCreated() override;
  void OnAfterFrame() override;

  Ref<SceneObject> TorsoBone;
  Ref<SceneObject> LeftShoulderBone;
  Ref<SceneObject> RightShoulderBone;
  /// The view pivot. A model that hangs on the camera needs none.
  Ref<SceneObject> followObject;
  float angleForShoulder = 30;
  Vec2 offsetForArms{0.4f, 0.4f};  // degrees, left and right
  PlayerAnimatorController animatorController;

 private:
  void PoseHoldingArms();

  Ref<PlayerController> player_;
  Vec2 heldPitch_{0};  // of the left and right shoulder when the hold began
  bool isHolding_ = true;
  bool isLeftHandHolding_ = true;
};

/// The clip event that reveals the gift box in the intruder's hands.
class PlayerAnimationEvents : public Component {
 public:
  static void Describe(Type<PlayerAnimationEvents>& type);
  void EnableGiftBox();

  Ref<SceneObject> GiftBox;
};

}  // namespace fm
