#pragma once

#include "characters/routine/teacher_cue.h"
#include "interaction/items/item.h"

namespace fm {

/// The marker by which the teacher notices something that the player has left: a small trigger below the item, on
/// while the item lies where it should not. It tells how she walks there, and how she reacts or passes by.
class EnemyObserveableItem : public Item {
 public:
  static void Describe(Type<EnemyObserveableItem>& type);

  TeacherCue StartCue() const;
  TeacherCue EncounterCue() const;
  TeacherCue DodgeCue() const;

  // --- On the way ---
  float navAgentSpeedToStartNavigation = 1;
  float animationSpeedToStartNavigation = 1;
  Enemy_States animationOnStartNavigation = Enemy_States::Idle;
  Vec3 navigationStartCameraAngle{0}, navigationStartCameraPosition{0};
  float fieldOfViewOnStartNavigation = kTeacherFieldOfView;
  Sound startDialogue;
  float waitToPlayStartDialogue = 0;
  TimedObjects objectsToEnableOnNavStart, objectsToDisableOnNavStart;
  TimedProps enemyObjectsToEnableOnNavStart, enemyObjectsToDisableOnNavStart;

  // --- When she has reached it ---
  float navAgentSpeedOnReachPointAndEncounterItem = 1;
  float animationSpeedOnReachPointAndEncounterItem = 1;
  Enemy_States animationOnReachPointAndEncounterItem = Enemy_States::Idle;
  Vec3 cameraAngleOnNavEndAndEncounterItem{0}, cameraPositionOnNavEndAndEncounterItem{0};
  float fieldOfViewOnNavEndAndEncounterItem = kTeacherFieldOfView;
  Sound endDialogueOnEncounter;
  float waitToPlayEndDialogueOnEncounter = 0;
  float waitTimeOnEncounterWithMe = 0;  // seconds until her routine resumes
  TimedObjects objectsToEnableOnEndAndEncounter, objectsToDisableOnEndAndEncounter;
  TimedProps enemyObjectsToEnableOnEndAndEncounter, enemyObjectsToDisableOnEndAndEncounter;

  // --- When she leaves it alone ---
  float navAgentSpeedOnReachPointAndDodgeItem = 1;
  float animationSpeedOnReachPointAndDodgeItem = 1;
  Enemy_States animationOnReachPointAndDodgeItem = Enemy_States::Idle;
  Vec3 cameraAngleOnNavEndAndDodgeItem{0}, cameraPositionOnNavEndAndDodgeItem{0};
  float fieldOfViewOnNavEndAndDodgeItem = kTeacherFieldOfView;
  Sound endDialogueOnDodge;
  float waitToPlayEndDialogueOnDodge = 0;
  TimedObjects objectsToEnableOnEndAndDodge, objectsToDisableOnEndAndDodge;
  TimedProps enemyObjectsToEnableOnEndAndDodge, enemyObjectsToDisableOnEndAndDodge;
};

/// A marker that is heard rather than seen. Its sphere is as wide as the sound carries, for as long as it lasts.
class EnemyObserveableItemBySound : public EnemyObserveableItem {
 public:
  static void Describe(Type<EnemyObserveableItemBySound>& type);

  /// She has heard it: it shrinks, and waits for her.
  void LowerColliderRadius();
  void DisableMe() { Object().SetActive(false); }

  void OnCheck() const override;
  void OnEnabled() override;

  int rangeOfSound = 5;         // metres
  int timeForSoundRinging = 5;  // seconds
};

namespace Frightmark_5 {

/// The marker of a bear trap, which she heeds at once, even in a chase.
class Trap : public EnemyObserveableItem {};

}  // namespace Frightmark_5
}  // namespace fm
