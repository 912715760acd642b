#pragma once

#include "characters/routine/item_errand.h"
#include "characters/routine/player_visit.h"
#include "characters/routine/roaming.h"
#include "characters/routine/teacher_view.h"
#include "platform/scene/component.h"

namespace fm {

class AnimationEvents;
class AudioSource;
class EnemyAnimationController;
class NavAgent;
class NeighbourController;
class RedirectToMe;
class Task;
class TaskManager;
class WayPoint;

/// Decides where the teacher walks and what she does there: her tasks one after another, and the distractions that
/// interrupt them. She has no state but the flags below; docs/teacher.md tells how they meet. A chase belongs to
/// `NeighbourController`, which hands her back through `StartMovementAfterChaseEnd`.
class WayPointMovement : public Component {
 public:
  static void Describe(Type<WayPointMovement>& type);

  // --- The routine ---
  /// Her first task begins at once, so that a level which opens on her view shows it from its very first frame.
  void Begin();
  void Init(float startDelay) { StartStep(startDelay); }
  virtual void MoveToNextTask();
  /// Sends her to the current task.
  void DoActionsBeforeStartNavigation();
  void DoActionOnEndNavigation(WayPoint& reached);
  /// Takes up the distraction or the task that she was torn from.
  void StartMovementAfterChaseEnd();
  void redowayPointsMovement();
  void redowayPointsMovementWithoutWait() { StartStep(0); }
  /// She takes no further step, for good.
  void Deactivate() { isDeactive = true; }
  void LevelComplete();

  // --- Interruptions ---
  void DistractStart(RedirectToMe* point);
  void DistractEnd();
  void StartDistractionToObserveableItem(EnemyObservence& observer) { errand_.Start(observer); }
  void ActionsOnEncounterItem(EnemyObserveableItem& item, EnemyObservence* observer) {
    errand_.Encounter(item, observer);
  }
  void ActionsOnDodgeItem(EnemyObserveableItem& item) { errand_.Dodge(item); }
  /// Gives up the item that she was going to, so that she heeds arrivals and other items again.
  void ForgetObservedItem() { errand_.Forget(); }
  /// Counts `remainingTimeToMoveToPlayer` down, and sends her to the player when it has run out.
  Routine MoveToPlayer() { return visit_.CountDown(); }
  void StartMovementToPlayer() { visit_.Start(); }
  Routine PickRandomTargetLocation(Vec3 center, float range) { return roaming_.PickTarget(center, range); }
  void setWaypointAtLastSightening(Vec3 lastSightening);

  // --- Her camera ---
  void SetSecondaryCameraProperties(Vec3 angle, Vec3 position, float fieldOfView) {
    view_.SetPose(angle, position, fieldOfView);
  }
  void EnlargeCamera() { view_.Enlarge(); }
  /// Also arms the countdown to her visit.
  void ReduceCamera() { view_.Reduce(); }
  void ActionForFullScreenCinematics(bool isLevelEnding) { view_.ClearScreen(isLevelEnding); }
  /// Shows her reaction on the whole screen until the distraction ends. On arrival that also stops the player.
  void OpenReactionView(bool hasArrived) { view_.OpenReaction(hasArrived); }
  void OnCinematicEnd();

  // --- Her body and voice ---
  /// Turns `body` to those Euler angles.
  void lookAtTarget(Vec3 targetAngle, float time, bool isLocal);
  /// Sets off for a place, ending any move onto a seat.
  void WalkTo(Vec3 place);
  /// Takes the last step, which may leave the walkable floor for a seat, and faces the way that the point does.
  void SettleAt(const WayPoint& point);
  /// Skips a line that her voice already holds.
  Routine PlayDialogueWithWait(Sound dialogue, float delay);

  void OnCreated() override;
  void OnStarted() override;
  void OnTriggerEntered(Collider& other) override;

  Ref<NeighbourController> neighborController;
  /// The first is the target that roaming moves about.
  std::vector<Ref<WayPoint>> wayPointsData;
  Ref<SceneObject> body;
  /// The camera rig: a pivot whose children are the inset, the enlarged and the reaction camera.
  Ref<SceneObject> SecondaryCamera;
  /// Canvases that the fail and pause screens switch off.
  std::vector<Ref<SceneObject>> CollectCanvases;
  /// Bot mode: she roams near the player instead of doing tasks.
  bool isGhost = false;
  float maxDistanceFromPLayer = 10;
  int remainingTimeValue = 80;  // seconds
  /// Raised at every arrival of the routine.
  Signal<> OnWayPointReached;

  Ref<SceneObject> playerObject;
  Ref<NavAgent> navAgent;
  Ref<AudioSource> lipSyncSource;
  Ref<EnemyAnimationController> enemyAnimationController;
  Ref<AnimationEvents> enemyAnimationEvents;
  Ref<TaskManager> taskManager;

  Ref<Task> nextTask;
  Ref<RedirectToMe> distractPoint;
  /// Set while she deals with an item that she has noticed.
  Ref<EnemyObservence> enemyObservence;
  int remainingTimeToMoveToPlayer = 0;  // seconds
  bool isDeactive = false;
  bool isDistracted = false;
  bool isMovingToPlayer = false;
  /// From a catch until a revive resumes her: no pending step may walk her out of it.
  bool isHoldingPlayer = false;
  bool isCameraEnlarged = false;
  /// The intro has ended.
  bool getReady = false;

 private:
  void StartStep(float waitTime);
  /// Waits out her time at a task, unless she is already waiting there.
  void DoTaskAt(WayPoint& point);
  Routine Move(float waitTime);
  void ArriveWhileRoaming(WayPoint& point);

  RoutineId step_{};
  /// The task whose time the pending step counts.
  Ref<WayPoint> doing_;
  TeacherView view_{*this};
  ItemErrand errand_{*this};
  PlayerVisit visit_{*this};
  Roaming roaming_{*this};
};

/// The intro's fly-through camera, which tells through `OnCinematicEnd` that its flight is over.
class CameraWaypointMovement : public WayPointMovement {};

}  // namespace fm
