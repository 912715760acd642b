/*
 * Runs the teacher's cycle of walking to a point, acting on arrival and waiting there before the
 * next step. A pending step, held in step_, ends in a new task or a resumed distraction; setting
 * off arms the point's trigger, and entering that trigger runs the arrival and starts the next
 * wait. Distractions and catches cut in through isDistracted and isHoldingPlayer, which are tested
 * whenever a step wakes. OnCreated has to run first, since it fetches the animation, voice and
 * task objects used everywhere else.
 */
#include "characters/routine/way_point_movement.h"

#include "characters/distraction/enemy_observence.h"
#include "characters/distraction/redirect_to_me.h"
#include "characters/routine/task.h"
#include "characters/routine/task_manager.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "level_objects/teacher/animation_events.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {
namespace {

constexpr float kAskAgainAfter = 1;  // seconds, when no task was found
/// Stopping any further from a point, she would not touch its trigger.
constexpr float kStoppingDistance = 0.2f;
/// How far off the walkable floor she steps for a point that is no seat.
constexpr float kLastStep = 0.4f;

bool IsSinglePlay() { return CentralVariables::GAME_TYPE == gType::single; }

}  // namespace

REGISTER_COMPONENT(WayPointMovement);
REGISTER_COMPONENT(CameraWaypointMovement);

void WayPointMovement::Describe(Type<WayPointMovement>& type) {
  type.Field("neighborController", &WayPointMovement::neighborController);
  type.Field("wayPointsData", &WayPointMovement::wayPointsData);
  type.Field("body", &WayPointMovement::body);
  type.Field("SecondaryCamera", &WayPointMovement::SecondaryCamera);
  type.Field("CollectCanvases", &WayPointMovement::CollectCanvases);
  type.Field("isGhost", &WayPointMovement::isGhost);
  type.Field("maxDistanceFromPLayer", &WayPointMovement::maxDistanceFromPLayer);
  type.Field("remainingTimeValue", &WayPointMovement::remainingTimeValue);
  type.Field("OnWayPointReached", &WayPointMovement::OnWayPointReached);
  type.Field("nextTask", &WayPointMovement::nextTask);
  type.Field("distractPoint", &WayPointMovement::distractPoint);
  type.Field("enemyObservence", &WayPointMovement::enemyObservence);
  type.Field("remainingTimeToMoveToPlayer", &WayPointMovement::remainingTimeToMoveToPlayer);
  type.Field("isDeactive", &WayPointMovement::isDeactive);
  type.Field("isDistracted", &WayPointMovement::isDistracted);
  type.Field("isMovingToPlayer", &WayPointMovement::isMovingToPlayer);
  type.Field("isHoldingPlayer", &WayPointMovement::isHoldingPlayer);
  type.Field("isCameraEnlarged", &WayPointMovement::isCameraEnlarged);
  type.Field("getReady", &WayPointMovement::getReady);
  type.Action("Deactivate", &WayPointMovement::Deactivate);
  type.Action("OnCinematicEnd", &WayPointMovement::OnCinematicEnd);
  type.Action("EnlargeCamera", &WayPointMovement::EnlargeCamera);
  type.Action("ReduceCamera", &WayPointMovement::ReduceCamera);
  type.Action("StartMovementAfterChaseEnd", &WayPointMovement::StartMovementAfterChaseEnd);
}

void WayPointMovement::OnCreated() {
  navAgent = Object().Get<NavAgent>();
  if (!neighborController) return;
  lipSyncSource = neighborController->lipSyncSource;
  taskManager = neighborController->taskManager;
  enemyAnimationEvents = neighborController->enemyAnimationEvents;
  enemyAnimationController = neighborController->animationController;
}

void WayPointMovement::OnStarted() {
  if (GameManager::Instance && !playerObject) playerObject = GameManager::Instance->player;
}

// Calls MoveToNextTask directly, as even a step of zero seconds would go through a routine. The
// old step is stopped first, so that it cannot ask for a second task later.
void WayPointMovement::Begin() {
  StopRoutine(step_);
  step_ = {};
  if (!isDeactive && !isHoldingPlayer) MoveToNextTask();
}

// Two pending steps would skip a task, which may be the one that the level needs.
void WayPointMovement::StartStep(float waitTime) {
  StopRoutine(step_);
  step_ = Start(Move(waitTime));
  // Only DoTaskAt sets this again, after its own call, so a retry or a resuming step is never
  // taken for time spent at a task.
  doing_ = nullptr;
}

// A hit or an escape sends her back to the task that she was torn from. Arriving at it again while its time still
// runs, she takes up the rest of it: starting afresh, a player who hits her often enough would keep her there for good.
void WayPointMovement::DoTaskAt(WayPoint& point) {
  // Both tests are needed, since doing_ outlives the wait that it belongs to. With a task of 10
  // seconds, coming back 6 seconds after the wait began leaves her 4; once the wait is over, the
  // same point starts a full one.
  if (&point == doing_.Get() && IsRoutineRunning(step_)) return;
  StartStep(point.timeForDoingTask);
  doing_ = &point;
}

Routine WayPointMovement::Move(float waitTime) {
  co_await Seconds(waitTime);
  // Cleared before acting, because MoveToNextTask may call StartStep, which would otherwise stop
  // the very routine that is running here.
  step_ = {};
  // Tested after the wait, so a catch during it counts. The step is dropped and not put off:
  // StartMovementAfterChaseEnd or one of the redo calls has to set her going again.
  if (isDeactive || isHoldingPlayer) co_return;
  if (isDistracted) {
    DistractStart(distractPoint);
  } else {
    MoveToNextTask();
  }
}

void WayPointMovement::MoveToNextTask() {
  if (isGhost) return roaming_.Start();
  Task* task = taskManager->GetNextTask();
  // nextTask keeps its old value here, and the retry comes back through Move, so a distraction
  // that begins meanwhile takes precedence.
  if (!task) return StartStep(kAskAgainAfter);
  nextTask = task;
  view_.FollowOpening(static_cast<int>(taskManager->trackOfDoneTasks.size()));
  DoActionsBeforeStartNavigation();
}

void WayPointMovement::DoActionsBeforeStartNavigation() {
  // This can also run as a scheduled call, one that DistractStart cancels, so the hold is tested
  // here and not left to the callers.
  if (isHoldingPlayer) return;
  enemyAnimationEvents->Compose();
  if (isGhost) return roaming_.Start();
  ForgetObservedItem();
  if (!nextTask) return;
  NeighbourController& teacher = *neighborController;
  teacher.SetLineOfSight(nextTask->shouldDetectOnStartNavigation);
  nextTask->ArmTrigger();
  WalkTo(nextTask->StandingPoint());
  navAgent->speed = nextTask->navAgentSpeedToStartNavigation;
  if (Constant::CurrEP != 3) Start(GameManager::Instance->mhud->EnhanceBgSound(0.1f));

  const TeacherCue cue = nextTask->StartCue();
  cue.Animate(teacher);
  cue.StartLayerWeights(teacher, *this);
  enemyAnimationController->resetRotations();
  cue.PoseCamera(teacher);
  // Follows PoseCamera, so that the rule is applied to the pose that this task has just set.
  view_.ApplySmallViewRule();
  if (cue.dialogue) Start(PlayDialogueWithWait(cue.dialogue, cue.dialogueWait));
  cue.StartSwitches(teacher, *this);
}

void WayPointMovement::OnTriggerEntered(Collider& other) {
  if (other.HasTag(Constant::TAG::ItemObservingPoint)) return errand_.Arrive(other);
  // During a chase she may run through any trigger, and none of them counts as an arrival.
  if (!other.HasTag(Constant::TAG::WayPoint) || !neighborController || neighborController->isAlert) return;
  WayPoint* point = other.Object().Get<WayPoint>();
  if (!point) return;
  if (CentralVariables::GAME_TYPE == gType::multi) return ArriveWhileRoaming(*point);
  // While she is distracted or busy with an item, crossing her task's trigger must not start the
  // task.
  if (!IsSinglePlay() || isDistracted || enemyObservence) return;
  // A ghost needs at least one entry in wayPointsData, as at(0) throws on an empty list. The short
  // circuit spares every other teacher that demand.
  if (isGhost && point == wayPointsData.at(0).Get()) return ArriveWhileRoaming(*point);
  // Triggers of other tasks that lie on her way are passed over. An arrival is also ignored while
  // nobody listens to OnWayPointReached.
  if (point != nextTask.Get() || OnWayPointReached.IsEmpty()) return;
  Log::Write("Waypoint has been reached");
  // Raised before the arrival cue is applied: EnemyAnimationController answers with the task's
  // animation at speed 1, and the cue then follows with its own settings.
  OnWayPointReached.Raise();
  DoActionOnEndNavigation(*point);
}

void WayPointMovement::ArriveWhileRoaming(WayPoint& point) {
  Log::Write("Trigger Enter mein a gaya hai");
  if (!OnWayPointReached.IsEmpty() && !isDistracted) {
    Log::Write("Waypoint has been reached");
    OnWayPointReached.Raise();
  }
  // Cleared after the test above, so the arrival that ends a distraction raises no signal. It must
  // be clear before the step wakes, or Move would go back to the distraction.
  isDistracted = false;
  point.DisarmTrigger();
  navAgent->ClearPath();
  enemyAnimationController->ChangeAnimationState(point.animationOnReachNavigationPoint, 1, Enemy_Face_States::IdleFace);
  // The wait is that of the roaming target, whichever point she has reached.
  StartStep(wayPointsData.at(0)->timeForDoingTask);
}

void WayPointMovement::DoActionOnEndNavigation(WayPoint& reached) {
  NeighbourController& teacher = *neighborController;
  teacher.SetLineOfSight(reached.shouldDetectOnReachNavigationPoint);
  reached.DisarmTrigger();
  const TeacherCue cue = reached.ArrivalCue();
  cue.Animate(teacher);
  cue.StartLayerWeights(teacher, *this);
  if (cue.dialogue) Start(PlayDialogueWithWait(cue.dialogue, cue.dialogueWait));
  if (IsSinglePlay()) cue.PoseCamera(teacher);
  SettleAt(reached);
  // The time starts now, so the last step that SettleAt has begun, at most 0.8 seconds, counts
  // towards it.
  DoTaskAt(reached);
  if (reached.shouldLevelComplete) {
    // Has to precede the test below, which then clears the screen for the ending even if the point
    // did not ask for it. The change stays on the point.
    reached.shouldSecondaryCameraLargeOnReach = true;
    Schedule(&WayPointMovement::LevelComplete, reached.waitToCompleteLevel);
  }
  if (reached.shouldSecondaryCameraLargeOnReach) ActionForFullScreenCinematics(true);
  cue.StartSwitches(teacher, *this);
}

void WayPointMovement::StartMovementAfterChaseEnd() {
  // Cleared first, since DoActionsBeforeStartNavigation returns at once while she holds the
  // player. It resumes the current nextTask without asking the task manager for another.
  isHoldingPlayer = false;
  if (isDistracted) {
    DistractStart(distractPoint);
  } else {
    DoActionsBeforeStartNavigation();
  }
}

void WayPointMovement::redowayPointsMovement() {
  isHoldingPlayer = false;
  StartStep(5);
  // Lets the animation controller show the arrival pose of nextTask while the 5 seconds run. After
  // them Move asks for a new task, or resumes a distraction.
  OnWayPointReached.Raise();
}

void WayPointMovement::LevelComplete() { GameManager::Instance->mhud->ShowLevelWin(); }

void WayPointMovement::DistractStart(RedirectToMe* point) {
  // Ends the pending step and any delayed line, which belong to the task she is leaving. Scheduled
  // calls are cancelled by name below.
  StopRoutines();
  // What an earlier interruption has left pending would tear her from this one.
  CancelCall(&WayPointMovement::DoActionsBeforeStartNavigation);
  CancelCall(&WayPointMovement::StartMovementAfterChaseEnd);
  CancelCall(&WayPointMovement::DistractEnd);
  ForgetObservedItem();
  isMovingToPlayer = false;
  isDistracted = true;
  distractPoint = point;
  lookAtTarget(Vec3(0), 0.3f, true);
  // With no point she stays marked as distracted but gets no destination, and nothing below may
  // read it.
  if (!point) return;
  enemyAnimationEvents->DisableAllHoldingItems();
  if (!isHoldingPlayer) enemyAnimationEvents->Compose();
  const TeacherCue cue = point->StartCue();
  cue.Animate(*neighborController);
  cue.PoseCamera(*neighborController);
  navAgent->speed = point->navAgentSpeedToStartNavigation;
  point->ArmTrigger();
  WalkTo(point->StandingPoint());
}

void WayPointMovement::DistractEnd() {
  distractPoint = nullptr;
  // Must be false before the step wakes, so that Move picks a task. That is a fresh request to the
  // task manager, not a return to the old nextTask.
  isDistracted = false;
  view_.CloseReaction();
  StartStep(0);
}

void WayPointMovement::setWaypointAtLastSightening(Vec3 lastSightening) { roaming_.MoveTarget(lastSightening); }

void WayPointMovement::OnCinematicEnd() {
  getReady = true;
  // The intro camera's component can be the one running this, so teacher and player are reached
  // through GameManager and not through its own references.
  GameManager::Instance->neighbourController->EnableSecondaryCamera();
  GameManager::Instance->player->SetActive(true);
}

void WayPointMovement::lookAtTarget(Vec3 targetAngle, float time, bool isLocal) {
  if (body) Tweens().RotateTo(*body, targetAngle, {.time = time, .local = isLocal});
}

void WayPointMovement::WalkTo(Vec3 place) {
  if (!navAgent->IsRunning()) return;
  // A last step still in progress would pull her against the agent's path.
  Tweens().Stop(Object());
  // A chase keeps its own stopping distance. Otherwise it is only ever lowered: 1.5 becomes 0.2,
  // while 0.1 stays.
  if (!neighborController->isAlert)
    navAgent->stoppingDistance = std::min(navAgent->stoppingDistance, kStoppingDistance);
  navAgent->SetDestination(place);
}

// A seat is reached exactly, at the object's own position. For any other point she goes at most
// kLastStep sideways from the floor spot: a point 1 m off gets a step of 0.4 m, at her present
// height.
void WayPointMovement::SettleAt(const WayPoint& point) {
  Vec3 place = point.Object().Position();
  if (point.approach) {
    navAgent->LeaveBy(point.StandingPoint());
  } else {
    const Vec3 floor = point.StandingPoint();
    place = floor + ClampLength(Flat(place - floor), kLastStep);
    place.y = Object().Position().y;
  }
  // The path goes before the tween starts, so that agent and tween do not both move her.
  navAgent->ClearPath();
  // At 1.2 m per second 0.6 m takes 0.5 seconds; 0.1 m is drawn out to 0.25, and 2 m is cut to
  // 0.8.
  const float time = std::clamp(Distance(place, Object().Position()) / 1.2f, 0.25f, 0.8f);
  Tweens().MoveTo(Object(), place, {.time = time, .ease = Ease::OutSine});
  lookAtTarget({0, point.Object().Euler().y, 0}, 1, false);
}

Routine WayPointMovement::PlayDialogueWithWait(Sound dialogue, float delay) {
  co_await Seconds(delay);
  // Compared after the delay, so a line that her voice took up during the wait counts too.
  if (lipSyncSource->clip == dialogue) co_return;
  neighborController->Say(dialogue);
  Start(GameManager::Instance->mhud->LowerTheBgSound());
}

}  // namespace fm
