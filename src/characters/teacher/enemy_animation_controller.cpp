/*
 * Drives the teacher's animator: body and face states as integers, layer weights after a delay,
 * and the turning of Obj back to zero. While enabled it listens to the movement's
 * OnWayPointReached, so an arrival changes her pose through OnStop without a direct call.
 */
#include "characters/teacher/enemy_animation_controller.h"

#include "characters/routine/task.h"
#include "characters/routine/way_point_movement.h"
#include "core/state/central_variables.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(EnemyAnimationController);

void EnemyAnimationController::Describe(Type<EnemyAnimationController>& type) {
  type.Field("animator", &EnemyAnimationController::animator).Required();
  type.Field("Neighbor", &EnemyAnimationController::Neighbor);
  type.Field("Obj", &EnemyAnimationController::Obj).Required();
  type.Field("state", &EnemyAnimationController::state_);
}

void EnemyAnimationController::OnEnabled() {
  if (Neighbor) Neighbor->OnWayPointReached.Add(this, &EnemyAnimationController::OnStop);
}

void EnemyAnimationController::OnDisabled() {
  if (Neighbor) Neighbor->OnWayPointReached.Remove(this, &EnemyAnimationController::OnStop);
}

void EnemyAnimationController::ChangeAnimationState(Enemy_States newState, float animationSpeed,
                                                    Enemy_Face_States faceAnimation) {
  state_ = newState;
  animator->speed = animationSpeed;
  // The enum's numeric value is what the animator receives, so reordering Enemy_States would
  // change which animation plays.
  animator->SetInteger("State", static_cast<int>(newState));
  ChangeFaceAnimation(faceAnimation);
}

void EnemyAnimationController::ChangeFaceAnimation(Enemy_Face_States faceAnimation) {
  animator->SetInteger("FaceState", static_cast<int>(faceAnimation));
}

Routine EnemyAnimationController::ChangeLayerWeights(AnimationLayerNames layerName, float layerWeight, float waitTime) {
  // Copied before the wait, because the routine may run on another component, as in DropLayers,
  // and outlast this one. Nothing after the wait reads a member.
  const Ref<Animator> target = animator;
  co_await Seconds(waitTime);
  if (target) target->SetLayerWeight(static_cast<int>(layerName), layerWeight);
}

void EnemyAnimationController::DropLayers(Component& owner) {
  using enum AnimationLayerNames;
  for (const AnimationLayerNames layer : {OneArmLayer, TwoArmLayer, FaceLayer})
    owner.Start(ChangeLayerWeights(layer, 0, 0));
}

void EnemyAnimationController::OnMoveStart(Enemy_States animation) {
  ChangeAnimationState(animation, 1, Enemy_Face_States::IdleFace);
  resetRotations();
}

void EnemyAnimationController::OnAlert() {
  ChangeAnimationState(Enemy_States::Run, 1, Enemy_Face_States::IdleFace);
  Tweens().RotateTo(*Obj, Vec3(0), {.time = 0.3f, .local = true});
}

// Reads nextTask and not the point reached, so the signal has to be raised before a new task is
// chosen. In single play without a task her animation is left as it is.
void EnemyAnimationController::OnStop() {
  if (CentralVariables::GAME_TYPE == gType::multi) {
    ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
  } else if (CentralVariables::GAME_TYPE == gType::single && Neighbor->nextTask) {
    ChangeAnimationState(Neighbor->nextTask->animationOnReachNavigationPoint, 1, Enemy_Face_States::IdleFace);
  }
}

void EnemyAnimationController::resetRotations() { Tweens().RotateTo(*Obj, Vec3(0), {.time = 1, .local = true}); }

}  // namespace fm
