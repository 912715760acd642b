/*
 * Turns the touch of a thrown item into the teacher's reaction. Each handler first calls the base
 * one, which works out canImpactTeacher afresh, and goes on only if that holds and the collider
 * has a fitting tag. A small item runs its own short list of steps, while the heavier ones leave
 * the work to Stagger and differ in their pauses.
 */
#include "level_objects/hits/hit_reactions.h"

#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(SmallItemsHitReaction);
REGISTER_COMPONENT(BigItemsHitReaction);
REGISTER_COMPONENT(CakeHitReaction);

void SmallItemsHitReaction::OnTriggerEntered(Collider& other) {
  ItemHitReaction::OnTriggerEntered(other);
  // Touching her body does not use a small item up, so it can still hit the face later in the same
  // flight.
  if (!canImpactTeacher || !other.HasTag(Constant::TAG::FACE)) return;
  EnemyAnimationController& animation = *GameManager::Instance->neighbourController->animationController;
  NudgeTowardsPlayer();
  Complain(propHitOnFaceDialogue);
  animation.ChangeFaceAnimation(Enemy_Face_States::LowHitOnFace);
  animation.Start(animation.ChangeLayerWeights(AnimationLayerNames::FaceLayer, 1, 0));
  Finish();
}

void BigItemsHitReaction::OnTriggerEntered(Collider& other) {
  ItemHitReaction::OnTriggerEntered(other);
  if (canImpactTeacher && IsFaceOrBody(other)) Stagger(other, {.face = 8, .body = 7});
}

void CakeHitReaction::OnTriggerEntered(Collider& other) {
  ItemHitReaction::OnTriggerEntered(other);
  if (!canImpactTeacher || !IsFaceOrBody(other)) return;
  Log::Write("In Hit Method");
  NudgeTowardsPlayer();
  Stagger(other, {.face = 7, .body = 9});
}

}  // namespace fm
