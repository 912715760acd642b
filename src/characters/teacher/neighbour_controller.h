#pragma once

#include "characters/routine/task_name.h"
#include "platform/scene/component.h"

namespace fm {

class AlertComponent;
class AnimationEvents;
class Animator;
class AudioSource;
class EnemyAI;
class EnemyAnimationController;
class MeshRenderer;
class NavAgent;
class TaskManager;
class WayPointMovement;

/// The teacher's hub, and her chase: it takes her out of her routine, runs after the player, and catches or loses him.
class NeighbourController : public Component {
 public:
  static void Describe(Type<NeighbourController>& type);

  /// Starts her day with the level's script.
  void SetEnemyTasksForLevel(const std::vector<EnemyTasksInLevel>& tasks);
  void EnableSecondaryCamera();
  void EnableLineOfSight() { SetLineOfSight(true); }
  void DisableLineOfSight() { SetLineOfSight(false); }
  void SetLineOfSight(bool isOn);
  /// Plays a line in her voice, in place of the last.
  void Say(const Sound& line);
  /// One of the lines from that place in the list on; nothing when there is none.
  void SayOneOf(const std::vector<Sound>& lines, int first);

  /// Starts a chase. A continuous one needs no sight of the target, and she never gives it up.
  void Alert(SceneObject* chased, bool isContinuous);
  /// Ends any chase, and resumes nothing.
  void StopContinuousChase();
  /// The catch.
  void onLevelFailed();
  virtual void OnPlayerEscapeTheRange();
  /// Halts her for that many seconds.
  virtual void EnemyActionsOnItemHitting(float resumeMovementTime);
  /// Gives up at once, if the target is out of sight.
  virtual bool CheckIfPlayerEscapeTheRange();
  bool isPlayerVisible() const;
  void RespawnNeighbour();

  void OnStarted() override;

  float StoppingDistance = 1.1f;  // metres within which she catches
  Ref<Animator> EnemyAnimator;
  Ref<EnemyAnimationController> animationController;
  Ref<AnimationEvents> enemyAnimationEvents;
  Ref<WayPointMovement> wayPointMovement;
  Ref<TaskManager> taskManager;
  Ref<EnemyAI> enemyAI;
  Ref<AlertComponent> alert;
  Ref<fm::NavAgent> NavAgent;
  Ref<AudioSource> lipSyncSource;
  Ref<MeshRenderer> bodyMesh;
  /// Where the caught player is made to look.
  Ref<SceneObject> face;
  /// The inset camera.
  Ref<SceneObject> secondaryCamera;
  Ref<SceneObject> cameraForFullScreenReaction;
  /// Shown while she is stunned.
  Ref<SceneObject> stunSparks;
  std::vector<Ref<SceneObject>> RespawnPosition;
  Vec3 cameraAngleOnChase{0};
  Vec3 cameraPositionOnChase{0};
  float fieldOfViewOnChase = 43.5f;
  std::vector<Sound> dialogueOnCatchPlayer;
  /// The first opens a chase; the others are for an escape.
  std::vector<Sound> dialoguesOnPlayerEscape;

  bool isAlert = false;
  bool continuousChase = false;
  bool stunned = false;
  Ref<SceneObject> playerCam;
  Ref<SceneObject> target;

 protected:
  /// What every end of a chase does: she is calm, her routine is on, and her sight can raise the alarm again.
  void EndChase(float stoppingDistance);

 private:
  Routine chasePlayer();
  /// False once the chase is over.
  bool ChaseStep();
  /// The turn of the catch: a small part of the way towards facing him on the flat.
  void TurnTowards(const SceneObject& figure);
  void HaltFor(float resumeTime, float sightResetTime);

  RoutineId chase_{};
};

/// Ends an ordered chase whenever its object is switched on.
class DisableContinuousChaseOfNeighbour : public Component {
 public:
  void OnEnabled() override;
};

}  // namespace fm
