/*
 * Runs the teacher's chase from the alarm to a catch or an escape. `Alert` switches her way point
 * movement off and starts a routine of short steps; each step aims her at the target if she knows
 * where he is, then tests for a catch, then for a lost trail. A catch goes on to `CatchPlayer` and
 * leaves her routine off, while an escape goes through `HaltFor` and `EndChase`, which give her
 * back to it. `isAlert` ties this together: it keeps a second chase from starting, and clearing it
 * from anywhere ends the loop at its next test.
 */
#include "characters/teacher/neighbour_controller.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/routine/task_manager.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/enemy_ai.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/line_of_sight.h"
#include "characters/teacher/player_catch.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "level_objects/teacher/animation_events.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {
namespace {

constexpr float kChaseSpeed = 4;
constexpr float kChaseStep = 0.2f;       // seconds
// Added to `kChaseStep`, so a continuous chase takes a step every 3.2 seconds.
constexpr float kOrderedChasePause = 3;  // seconds more between the steps of a continuous chase
/// With less of her path left than this, and him out of sight, she has lost him.
constexpr float kTrailEnd = 1;
/// She stops at arm's length, so that she never runs through him between two steps.
constexpr float kArmsLength = 0.9f;
constexpr float kCalmStoppingDistance = 0.2f;
constexpr float kCatchTurn = 0.2f;  // of the way to facing him, for each second of the frame

/// Her path ends on the floor nearest him, which lies a little off him where he stands by a fence, a wall or a hedge.
/// She stops at arm's length from him, and so nearer that end, or else she would halt out of reach and never catch.
float ChaseStoppingDistance(Vec3 him) {
  // If he stands 0.5 m off the floor point, she stops 0.4 m before it and is at most 0.9 m from
  // him on the flat. If he stands 1.2 m off, the difference is negative and becomes 0, so she
  // walks to the very end. With no floor near him she keeps the full arm's length.
  const std::optional<Vec3> floor = Navigation().StandingPoint(him);
  return floor ? std::max(kArmsLength - Length(Flat(him - *floor)), 0.0f) : kArmsLength;
}

void SetPlayerHurried(bool isHurried) {
  if (PlayerController* player = GameManager::Instance->playerController) {
    player->movementController->Toggle_Player_Sprint(isHurried);
  }
}

}  // namespace

REGISTER_COMPONENT(NeighbourController);
REGISTER_COMPONENT(DisableContinuousChaseOfNeighbour);

void NeighbourController::Describe(Type<NeighbourController>& type) {
  type.Field("StoppingDistance", &NeighbourController::StoppingDistance);
  type.Field("EnemyAnimator", &NeighbourController::EnemyAnimator);
  type.Field("animationController", &NeighbourController::animationController);
  type.Field("enemyAnimationEvents", &NeighbourController::enemyAnimationEvents);
  type.Field("wayPointMovement", &NeighbourController::wayPointMovement);
  type.Field("taskManager", &NeighbourController::taskManager);
  type.Field("enemyAI", &NeighbourController::enemyAI);
  type.Field("alert", &NeighbourController::alert);
  type.Field("NavAgent", &NeighbourController::NavAgent);
  type.Field("lipSyncSource", &NeighbourController::lipSyncSource);
  type.Field("bodyMesh", &NeighbourController::bodyMesh);
  type.Field("face", &NeighbourController::face);
  type.Field("secondaryCamera", &NeighbourController::secondaryCamera);
  type.Field("cameraForFullScreenReaction", &NeighbourController::cameraForFullScreenReaction);
  type.Field("stunSparks", &NeighbourController::stunSparks);
  type.Field("RespawnPosition", &NeighbourController::RespawnPosition);
  type.Field("cameraAngleOnChase", &NeighbourController::cameraAngleOnChase);
  type.Field("cameraPositionOnChase", &NeighbourController::cameraPositionOnChase);
  type.Field("fieldOfViewOnChase", &NeighbourController::fieldOfViewOnChase);
  type.Field("dialogueOnCatchPlayer", &NeighbourController::dialogueOnCatchPlayer);
  type.Field("dialoguesOnPlayerEscape", &NeighbourController::dialoguesOnPlayerEscape);
  type.Field("isAlert", &NeighbourController::isAlert);
  type.Field("continuousChase", &NeighbourController::continuousChase);
  type.Field("stunned", &NeighbourController::stunned);
  type.Field("target", &NeighbourController::target);
  type.Action("StopContinuousChase", &NeighbourController::StopContinuousChase);
  type.Action("RespawnNeighbour", &NeighbourController::RespawnNeighbour);
  type.Action("EnableLineOfSight", &NeighbourController::EnableLineOfSight);
  type.Action("DisableLineOfSight", &NeighbourController::DisableLineOfSight);
}

void NeighbourController::OnStarted() {
  const GameManager& hub = *GameManager::Instance;
  playerCam = CentralVariables::isLocalMultiplayer ? Scenes().FindByTag("IntruderCamera") : hub.playerCam.Get();
  target = hub.player;
}

void NeighbourController::SetEnemyTasksForLevel(const std::vector<EnemyTasksInLevel>& tasks) {
  taskManager->SetLevelSpecificTasks(tasks);
  wayPointMovement->Begin();
  EnableSecondaryCamera();
}

void NeighbourController::EnableSecondaryCamera() {
  secondaryCamera->SetActive(true);
  Constant::isCinematicEnd = true;
}

// The flag is shared by every sight. Switching it off ends a running watch at its next check; a
// watch that has ended starts again only when he enters the trigger anew.
void NeighbourController::SetLineOfSight(bool isOn) { LineOfSight::deactive = !isOn; }

void NeighbourController::Say(const Sound& line) {
  lipSyncSource->clip = line;
  if (line) lipSyncSource->Play();
}

void NeighbourController::SayOneOf(const std::vector<Sound>& lines, int first) {
  const int count = static_cast<int>(lines.size());
  if (first < count) Say(lines[Random().Int(first, count)]);
}

void NeighbourController::Alert(SceneObject* chased, bool isContinuous) {
  // Comes before the guard, so he hurries even when the call starts no chase. A call during a
  // chase changes neither its target nor its kind.
  SetPlayerHurried(true);
  if (isAlert || wayPointMovement->isHoldingPlayer) return;
  continuousChase = isContinuous;
  isAlert = true;
  target = chased;
  wayPointMovement->SetEnabled(false);
  // An earlier `HaltFor` may have left `StartMovementAfterChaseEnd` pending, which would set her
  // walking her routine in the middle of this chase.
  wayPointMovement->CancelCalls();
  wayPointMovement->ForgetObservedItem();
  if (CentralVariables::GAME_TYPE == gType::single) {
    wayPointMovement->SetSecondaryCameraProperties(cameraAngleOnChase, cameraPositionOnChase, fieldOfViewOnChase);
    if (!dialoguesOnPlayerEscape.empty()) Say(dialoguesOnPlayerEscape[0]);
  }
  // After `StopContinuousChase` the old routine may still be in its pause. With `isAlert` true
  // again it would wake and chase beside the new one.
  StopRoutine(chase_);
  chase_ = Start(chasePlayer());
}

Routine NeighbourController::chasePlayer() {
  co_await EndOfFrame();
  wayPointMovement->lookAtTarget(Vec3(0), 0.3f, true);
  animationController->DropLayers(*this);
  while (isAlert && ChaseStep()) co_await Seconds(continuousChase ? kOrderedChasePause + kChaseStep : kChaseStep);
}

bool NeighbourController::ChaseStep() {
  if (!target) {
    OnPlayerEscapeTheRange();
    return false;
  }
  animationController->ChangeAnimationState(Enemy_States::Run, 1, Enemy_Face_States::AngryFace);
  NavAgent->speed = kChaseSpeed;
  // Worked out anew at each step, since he moves and the floor nearest him changes with him.
  NavAgent->stoppingDistance = ChaseStoppingDistance(target->Position());
  // A continuous chase casts no ray. When she doesn't know where he is, her destination stays as
  // it was, so she runs on to where she last saw him.
  const bool knowsWhere = continuousChase || alert->lineOfSight->canSeePlayer(target);
  if (knowsWhere && NavAgent->IsRunning()) {
    enemyAnimationEvents->DisableAllHoldingItems();
    wayPointMovement->WalkTo(target->Position());
  }

  // This needs no sight of him. The default reach of 1.1 m is longer than the 0.9 m at which her
  // agent halts, which leaves 0.2 m to spare; a smaller `StoppingDistance` could have her stand
  // before him without a catch.
  if (Distance(Object().Position(), target->Position()) <= StoppingDistance) {
    Log::Write("Should Level Fail.");
    TurnTowards(CentralVariables::isLocalMultiplayer && target->ChildCount() > 0 ? target->Child(0) : *target);
    isAlert = false;
    // On a completed level the chase just ends, with no catch staged. `target` isn't cleared on
    // this way out, because `CatchPlayer` still reads it.
    if (!GameManager::Instance->mhud->isLevelCompleted) {
      onLevelFailed();
      alert->StopLookingForTarget();
    }
    return false;
  }
  // Out of sight with 3 m of path left, she runs on; with 0.8 m left, she has lost him. An agent
  // that isn't running has no trail to judge, so the chase goes on.
  if (knowsWhere || !NavAgent->IsRunning() || NavAgent->RemainingDistance() >= kTrailEnd) return true;
  Log::Write(fmt::format("Player escaped and not showing.__{:.2f}", NavAgent->RemainingDistance()));
  OnPlayerEscapeTheRange();
  return false;
}

void NeighbourController::TurnTowards(const SceneObject& figure) {
  const Vec3 gap = Flat(figure.Position() - Object().Position());
  // Straight above or below her he gives no direction to turn to, and a gap near zero can't be
  // normalized.
  if (Length(gap) < 0.01f) return;
  Object().SetRotation(Slerp(Object().Rotation(), LookRotation(Normalized(gap)), kCatchTurn * Clock().Delta()));
}

void NeighbourController::onLevelFailed() { CatchPlayer(*this); }

void NeighbourController::StopContinuousChase() {
  Log::Write("Stop Chasing");
  SetPlayerHurried(false);
  isAlert = false;
  continuousChase = false;
}

// Doesn't stop the chase routine itself, which sees `isAlert` at its next test. `continuousChase`
// keeps its old value until the next `Alert` sets it.
void NeighbourController::EndChase(float stoppingDistance) {
  isAlert = false;
  target = nullptr;
  NavAgent->stoppingDistance = stoppingDistance;
  wayPointMovement->SetEnabled(true);
  alert->StartLookingForTarget();
}

void NeighbourController::HaltFor(float resumeTime, float sightResetTime) {
  SetPlayerHurried(false);
  EndChase(kCalmStoppingDistance);
  // `EndChase` has just switched her routine on, so it is the zero speed that holds her until the
  // scheduled call.
  NavAgent->speed = 0;
  wayPointMovement->Schedule(&WayPointMovement::StartMovementAfterChaseEnd, resumeTime);
  Start(alert->lineOfSight->ResetMe(sightResetTime));
}

void NeighbourController::OnPlayerEscapeTheRange() {
  // Her sight goes off after 2 seconds and comes back at 3, two seconds before she walks on at 5.
  HaltFor(5, 2);
  SayOneOf(dialoguesOnPlayerEscape, 1);
  animationController->ChangeAnimationState(Enemy_States::LookAround, 1, Enemy_Face_States::AngryFace);
}

void NeighbourController::EnemyActionsOnItemHitting(float resumeMovementTime) {
  wayPointMovement->ForgetObservedItem();
  // Both times are the same, so she is blind for the first second of her walk: with 4, from second
  // 4 to 5.
  HaltFor(resumeMovementTime, resumeMovementTime);
}

bool NeighbourController::CheckIfPlayerEscapeTheRange() {
  if (!NavAgent->IsRunning() || isPlayerVisible()) return false;
  EndChase(kCalmStoppingDistance);
  NavAgent->speed = 1.5f;
  // Drops the path to the player. It must come before the way points are taken up, or standing
  // still would be the last order given.
  NavAgent->SetDestination(Object().Position());
  wayPointMovement->redowayPointsMovement();
  animationController->ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
  return true;
}

// A test apart from `LineOfSight::canSeePlayer`: it reaches 15 m, uses the default layers and
// ignores triggers. After `EndChase` there is no target, so it is false.
bool NeighbourController::isPlayerVisible() const {
  if (!target) return false;
  const Vec3 feet = Object().Position();
  const auto hit = Physics().Raycast({feet + kUp * 1.4f, Normalized(target->Position() + kUp * 0.1f - feet)}, 15,
                                     PhysicsWorld::DefaultLayers(), Triggers::Ignore);
  return hit && hit->Object().HasTag(Constant::TAG::PLAYER);
}

void NeighbourController::RespawnNeighbour() {
  const int last = static_cast<int>(RespawnPosition.size()) - 1;
  Object().SetPosition(RespawnPosition.at(Random().Int(0, last))->Position());
  EndChase(0.5f);
  animationController->ChangeAnimationState(Enemy_States::Walk, 1, Enemy_Face_States::IdleFace);
  secondaryCamera->SetActive(true);
  wayPointMovement->redowayPointsMovement();
}

void DisableContinuousChaseOfNeighbour::OnEnabled() {
  // Ends a chase begun by sight as well, since `isAlert` is cleared whatever its kind.
  GameManager::Instance->neighbourController->StopContinuousChase();
}

}  // namespace fm
