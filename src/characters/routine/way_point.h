#pragma once

#include "characters/routine/teacher_cue.h"
#include "core/hud/level_fail_case.h"

namespace fm {

class InteractableItem;

/// A place that the teacher walks to: how she goes there, and what happens when she arrives. Its object's pose is
/// where she ends up, and carries the trigger that tells of her arrival. Times are seconds.
class WayPoint : public Component {
 public:
  static void Describe(Type<WayPoint>& type);

  TeacherCue StartCue() const;
  TeacherCue ArrivalCue() const;
  /// The spot on the walkable floor from which she takes her last step.
  Vec3 StandingPoint() const;
  /// Lays the trigger over that spot and switches it on afresh, so that she also arrives if she is there already.
  void ArmTrigger();
  void DisarmTrigger();

  /// For a seat: the free floor from which she sits down, and by which she leaves.
  Ref<SceneObject> approach;
  float timeForDoingTask = 0;

  // --- On the way ---
  float navAgentSpeedToStartNavigation = 1;
  float animationSpeedToStartNavigation = 1;
  Enemy_States animationOnStartNavigation = Enemy_States::Idle;
  Enemy_Face_States faceAnimationOnStartNavigation = Enemy_Face_States::IdleFace;
  float singleHandLyrWeightNavStart = 0, doubleHandLyrWeightNavStart = 0, faceLyrWeightNavStart = 1;
  float singleHandLyrNavStartW8Time = 0, doubleHandLyrNavStartW8Time = 0, faceLyrNavStartW8Time = 0;
  bool shouldDetectOnStartNavigation = false;
  Vec3 navigationStartCameraAngle{0}, navigationStartCameraPosition{0};
  float fieldOfViewOnStartNavigation = kTeacherFieldOfView;
  Sound startDialogue;
  float waitToPlayStartDialogue = 0;
  TimedObjects objectsToEnableOnNavStart, objectsToDisableOnNavStart;
  TimedProps enemyObjectsToEnableOnNavStart, enemyObjectsToDisableOnNavStart;

  // --- On arrival ---
  float animationSpeedOnReachNavigationPoint = 1;
  Enemy_States animationOnReachNavigationPoint = Enemy_States::Idle;
  Enemy_Face_States faceAnimationOnEndNavigation = Enemy_Face_States::IdleFace;
  float singleHandLyrWeightNavEnd = 0, doubleHandLyrWeightNavEnd = 0, faceLyrWeightNavEnd = 1;
  float singleHandLyrNavEndW8Time = 0, doubleHandLyrNavEndW8Time = 0, faceLyrNavEndW8Time = 0;
  bool shouldDetectOnReachNavigationPoint = false;
  bool shouldSecondaryCameraLargeOnReach = false;
  Vec3 navigationEndCameraAngle{0}, navigationEndCameraPosition{0};
  float fieldOfViewOnReachDistractPoint = kTeacherFieldOfView;
  Sound endDialogue;
  float waitToPlayEndDialogue = 0;
  TimedObjects objectsToEnableOnNavEnd, objectsToDisableOnNavEnd;
  TimedProps enemyObjectsToEnableOnNavEnd, enemyObjectsToDisableOnNavEnd;
  bool shouldLevelComplete = false;
  float waitToCompleteLevel = 0;

  // --- For distraction points only ---
  bool shouldSecondaryCameraLargeOnStart = false;
  TimedList<Ref<InteractableItem>> itemsToEnableInteractionOnNavStart, itemsToDisableInteractionOnNavStart;
  bool shouldDisableHud = false;
  bool shouldContinueMovementOnReachNavigation = false;
  bool shouldLevelFail = false;
  float waitToFailLevel = 0;
  LevelFailCase failCase = LevelFailCase::PrankFailed;
};

}  // namespace fm
