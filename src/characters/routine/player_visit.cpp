#include "characters/routine/player_visit.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "level_objects/teacher/animation_events.h"
#include "platform/navigation/nav_agent.h"

namespace fm {
namespace {

constexpr float kNearEnough = 5;  // metres along her path

}  // namespace

// Each second is a routine of its own, since a visit stops all that are running.
Routine PlayerVisit::CountDown() {
  co_await Seconds(1);
  --routine_.remainingTimeToMoveToPlayer;
  if (IsDue()) Start();
  routine_.Start(CountDown());
}

bool PlayerVisit::IsDue() const {
  return routine_.remainingTimeToMoveToPlayer <= 0 && !routine_.isMovingToPlayer && !routine_.isDistracted &&
         !routine_.neighborController->isAlert && !GameManager::Instance->mhud->isLevelCompleted;
}

void PlayerVisit::Start() {
  routine_.isMovingToPlayer = true;
  // She heads for where he is now.
  routine_.StopRoutines();
  routine_.ForgetObservedItem();
  routine_.enemyAnimationEvents->DisableAllHoldingItems();
  routine_.enemyAnimationController->ChangeAnimationState(Enemy_States::Walk, 1, Enemy_Face_States::HappyFace);
  routine_.enemyAnimationController->DropLayers(routine_);
  routine_.navAgent->speed = 1;
  routine_.WalkTo(routine_.playerObject->Position());
  routine_.lookAtTarget(Vec3(0), 0.3f, true);
  routine_.Start(TrackEnemyMovementToPlayer());
}

Routine PlayerVisit::TrackEnemyMovementToPlayer() {
  float remaining = 0;
  do {
    co_await Seconds(1);
    remaining = routine_.navAgent->RemainingDistance();
  } while (remaining > kNearEnough && remaining != NavAgent::kNoPath);

  // A visit that has turned into a chase is not hers to end: the chase resumes her itself.
  if (!routine_.neighborController->isAlert && !routine_.isHoldingPlayer) {
    routine_.enemyAnimationController->ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::AngryFace);
    routine_.navAgent->speed = 0;
    routine_.Schedule(&WayPointMovement::DoActionsBeforeStartNavigation, 3);
  }
  if (!routine_.isHoldingPlayer) routine_.remainingTimeToMoveToPlayer = routine_.remainingTimeValue;
  co_await Seconds(2);
  routine_.isMovingToPlayer = false;
}

}  // namespace fm
