/*
 * Plays an avatar's animation here and has its copy on the other device do the same. Local
 * requests go through `Switch` or `setHandAnim`, which send a call to the others and then play it
 * here. The private `Change...` methods receive those calls and send nothing on, so a call does
 * not echo.
 */
#include "multiplayer/avatar/anim_controller.h"

#include "multiplayer/connection/common_methods.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(AnimController);

void AnimController::Describe(Type<AnimController>& type) {
  type.Field("mAnimator", &AnimController::mAnimator).Required();
  type.Field("runAudio", &AnimController::runAudio).Required();
  type.Field("carriedBox", &AnimController::carriedBox);
  type.Field("walkRate", &AnimController::walkRate).AtLeast(0);
  type.Field("runRate", &AnimController::runRate).AtLeast(0);
  type.Field("currAnim", &AnimController::currAnim);
}

void AnimController::OnCreated() {
  view_ = Object().Get<NetworkView>();
  // These names must match the strings passed to `Call_RPC` below.
  view_->Accept("ChangeAnimation", this, &AnimController::ChangeAnimation);
  view_->Accept("ChangeHandAnimation", this, &AnimController::ChangeHandAnimation);
}

// `Movement` asks for `IDLE` whenever there is no input, even through `Halt` while he sits, so
// that request must not raise him. `StandUp` goes round this check.
void AnimController::setAnim(AnimState pAnim) {
  if (pAnim != AnimState::IDLE || currAnim != AnimState::SIT) Switch(pAnim);
}

void AnimController::StandUp() { Switch(AnimState::IDLE); }

void AnimController::Switch(AnimState state) {
  // Asking for `WALK` in every frame sends one call, on the change. `Play` still runs each time,
  // so the playback speed follows the rates.
  if (std::exchange(currAnim, state) != state) {
    CommonMethods::Call_RPC(*view_, "ChangeAnimation", RemoteCallTarget::Others, {static_cast<int>(state)});
  }
  Play(state);
}

void AnimController::Play(AnimState state) {
  mAnimator->SetInteger("State", static_cast<int>(state));
  mAnimator->speed = state == AnimState::WALK ? walkRate : state == AnimState::RUN ? runRate : 1;
}

void AnimController::setHandAnim(bool isHandUplift) {
  CommonMethods::Call_RPC(*view_, "ChangeHandAnimation", RemoteCallTarget::Others, {isHandUplift});
  ChangeHandAnimation(isHandUplift);
}

void AnimController::ChangeAnimation(AnimState pAnimState) {
  Play(pAnimState);
  runAudio->SetActive(pAnimState == AnimState::RUN);
}

void AnimController::ChangeHandAnimation(bool isHandUpliftState) {
  mAnimator->SetBool("BoxCollected", isHandUpliftState);
  if (carriedBox) carriedBox->SetActive(isHandUpliftState);
}

}  // namespace fm
