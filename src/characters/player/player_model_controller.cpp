/*
 * Passes holds, throws and footsteps on to the animator and the movement controller, and after
 * each frame bends the model to the view. The hold methods set flags that the pose step reads, and
 * they clear the remembered shoulder pitch so that the next posed frame takes it afresh. A second
 * component here reveals a gift box on a clip event.
 */
#include "characters/player/player_model_controller.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/utility/utility_methods.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

using UtilityMethods::ClampedEulerAngles;

REGISTER_COMPONENT(PlayerModelController);
REGISTER_COMPONENT(PlayerAnimationEvents);

void PlayerModelController::Describe(Type<PlayerModelController>& type) {
  type.Field("TorsoBone", &PlayerModelController::TorsoBone);
  type.Field("LeftShoulderBone", &PlayerModelController::LeftShoulderBone);
  type.Field("RightShoulderBone", &PlayerModelController::RightShoulderBone);
  type.Field("followObject", &PlayerModelController::followObject);
  type.Field("angleForShoulder", &PlayerModelController::angleForShoulder);
  type.Field("offsetForArms", &PlayerModelController::offsetForArms);
  type.Field("animatorController", &PlayerModelController::animatorController);
  type.Action("FootStepsSound", &PlayerModelController::FootStepsSound);
}

void PlayerModelController::OnCreated() {
  player_ = Object().GetInParent<PlayerController>();
  animatorController.Init(Object().Get<Animator>());
}

void PlayerModelController::SingleHandHolding(bool isOn) {
  // Must happen on each change of hold, or the arms would keep the pitch of the last item.
  ResetOffsets();
  animatorController.PlayAnimationType(AnimationType::SINGLE_HAND, isOn);
  isHolding_ = isOn;
}

void PlayerModelController::DoubleHandHolding(bool isOn) {
  SingleHandHolding(isOn);
  animatorController.PlayAnimationType(AnimationType::DOUBLE_HAND, isOn);
  // This flag changes nowhere else, so after DoubleHandHolding(false) a single-handed hold poses
  // the right arm alone.
  isLeftHandHolding_ = isOn;
}

void PlayerModelController::Throw_SingleHanded() {
  // A TRIGGER row ignores the value, so the 0 still fires it.
  animatorController.PlayAnimationType(AnimationType::THROW_SH, 0.0f);
}

void PlayerModelController::Throw_DoubleHanded() {
  // A two-handed throw sets both throw parameters, just as a two-handed hold sets both hold
  // parameters.
  Throw_SingleHanded();
  animatorController.PlayAnimationType(AnimationType::THROW_DH, 0.0f);
}

void PlayerModelController::FootStepsSound() {
  if (player_) player_->movementController->FootStepsSound();
}

void PlayerModelController::OnAfterFrame() {
  if (!followObject) return;
  const Vec3 view = ClampedEulerAngles(followObject->LocalEuler());
  // The view is split: yaw turns the whole model, pitch bends the torso alone, and roll is
  // dropped. With followObject set, TorsoBone must be set too; the shoulders may be missing.
  Object().SetLocalEuler({0, view.y, 0});
  TorsoBone->SetLocalEuler({view.x, 0, 0});
  if (isHolding_ && LeftShoulderBone && RightShoulderBone) PoseHoldingArms();
}

// The shoulders keep the pitch that they had when the hold began, so that the walk does not swing the item.
void PlayerModelController::PoseHoldingArms() {
  const Vec3 left = ClampedEulerAngles(LeftShoulderBone->LocalEuler());
  const Vec3 right = ClampedEulerAngles(RightShoulderBone->LocalEuler());
  // Zero means "not taken yet", so the first posed frame after a reset stores the pitch of both
  // shoulders.
  if (heldPitch_ == Vec2(0)) heldPitch_ = {left.x, right.x};
  // With held pitches of 20 and 25 and offsets of 0.4, the shoulders are set to 19.6 and 24.6 on
  // every frame, whatever the clip does. Yaw is fixed and mirrored between the arms, and roll
  // stays the clip's own.
  const Vec2 pitch = heldPitch_ - offsetForArms;
  if (isLeftHandHolding_) LeftShoulderBone->SetLocalEuler({pitch.x, angleForShoulder, left.z});
  RightShoulderBone->SetLocalEuler({pitch.y, -angleForShoulder, right.z});
}

void PlayerAnimationEvents::Describe(Type<PlayerAnimationEvents>& type) {
  type.Field("GiftBox", &PlayerAnimationEvents::GiftBox).Required();
  type.Action("EnableGiftBox", &PlayerAnimationEvents::EnableGiftBox);
}

void PlayerAnimationEvents::EnableGiftBox() {
  // The renderers are switched on, not the objects, so the box's active state stays as it is.
  for (MeshRenderer* renderer : GiftBox->GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(true);
}

}  // namespace fm
