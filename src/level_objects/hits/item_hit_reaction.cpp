/*
 * Supplies the test and the steps that the hit reactions share. OnTriggerEntered only sets
 * canImpactTeacher, which a subclass reads straight afterwards before it calls Stagger, or the
 * single steps and then Finish. The teacher, the player and the HUD are reached through
 * GameManager, so only the item's own state is kept here.
 */
#include "level_objects/hits/item_hit_reaction.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "interaction/items/item_collection.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kNudgeRate = 0.2f;  // of the angle, a second

NeighbourController& Teacher() { return *GameManager::Instance->neighbourController; }

}  // namespace

REGISTER_COMPONENT(ItemHitReaction);

void ItemHitReaction::Describe(Type<ItemHitReaction>& type) {
  type.Field("hitSource", &ItemHitReaction::hitSource);
  type.Field("propHitOnFaceDialogue", &ItemHitReaction::propHitOnFaceDialogue);
  type.Field("propHitOnBodyDialogue", &ItemHitReaction::propHitOnBodyDialogue);
  type.Field("animationsOnFaceHit", &ItemHitReaction::animationsOnFaceHit);
  type.Field("animationsOnBodyHit", &ItemHitReaction::animationsOnBodyHit);
}

void ItemHitReaction::OnTriggerEntered(Collider& /*other*/) {
  const auto* item = Object().Get<ItemCollection>();
  // Worked out again at each touch, so a flag left from an earlier one does not linger once the
  // item has landed or hit.
  canImpactTeacher = !IsObjectHit && item && item->IsItemInThrowState();
}

bool ItemHitReaction::IsFaceOrBody(const Collider& part) {
  return part.HasTag(Constant::TAG::FACE) || part.HasTag(Constant::TAG::BODY);
}

void ItemHitReaction::NudgeTowardsPlayer() {
  const SceneObject* player = GameManager::Instance->player;
  if (!player) return;
  SceneObject& teacher = Teacher().Object();
  const Quat facing = LookRotation(Flat(player->Position() - teacher.Position()));
  // One call turns her very little: in a frame of a sixtieth of a second the share is 0.2 / 60, or
  // 0.3 degrees of a right angle.
  teacher.SetRotation(Slerp(teacher.Rotation(), facing, kNudgeRate * Clock().Delta()));
}

void ItemHitReaction::Complain(const std::vector<Sound>& lines) {
  if (lines.empty()) return;
  const Sound& line = Random().Pick(lines);
  Teacher().Say(line);
  HUD& hud = *GameManager::Instance->mhud;
  // Started on the HUD and not on this component, because the item is destroyed in Finish while
  // the line is still being spoken.
  hud.Start(hud.LowerTheBgSound());
  hud.Start(hud.EnhanceBgSound(Audio().LengthOf(line)));
}

void ItemHitReaction::Stagger(const Collider& part, Pauses pauses) {
  // Anything not tagged as face is treated as body, so callers test IsFaceOrBody first.
  const bool onFace = part.HasTag(Constant::TAG::FACE);
  // Calls still pending on her movement are dropped before the new pause is requested.
  Teacher().wayPointMovement->CancelCalls();
  Teacher().EnemyActionsOnItemHitting(onFace ? pauses.face : pauses.body);
  Complain(onFace ? propHitOnFaceDialogue : propHitOnBodyDialogue);
  EnemyAnimationController& animation = *Teacher().animationController;
  const std::vector<Enemy_States>& states = onFace ? animationsOnFaceHit : animationsOnBodyHit;
  if (!states.empty()) animation.ChangeAnimationState(Random().Pick(states), 1, Enemy_Face_States::IdleFace);
  // Runs on her controller for the same reason: it must outlast the item.
  animation.Start(animation.ChangeLayerWeights(AnimationLayerNames::FaceLayer, 0, 0));
  Finish();
}

void ItemHitReaction::Finish() {
  // Set first, so that a further touch before the item is gone does not count as a second hit.
  IsObjectHit = true;
  // Not on the source itself, which would fall silent with the item.
  if (hitSource) Audio().PlayAt(hitSource->clip, Object().Position(), hitSource->volume);
  DestroyObject();
}

}  // namespace fm
