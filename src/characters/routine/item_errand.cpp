/*
 * Sends the teacher to look at an item and plays what happens when she gets there. Start notes the
 * observer on the shared routine, sets her walking and launches Watch; then either Watch or a
 * trigger passed to Arrive brings her to ArriveAt, whichever comes first. Encounter and Dodge are
 * the two outcomes, and both set her going through cues. Forget ends an errand and gives the
 * observer its collider back.
 */
#include "characters/routine/item_errand.h"

#include "characters/distraction/enemy_observeable_item.h"
#include "characters/distraction/enemy_observence.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

void ItemErrand::Start(EnemyObservence& observer) {
  NeighbourController& teacher = *routine_.neighborController;
  // A refusal comes before any change, so what she is doing goes on undisturbed.
  if (routine_.isDistracted || routine_.isHoldingPlayer || teacher.isAlert || !observer.itemToObserve) return;
  EnemyObserveableItem& item = *observer.itemToObserve;
  // Must come before the new observer is noted, or it would release that one and leave the
  // previous collider off.
  Forget();
  routine_.enemyObservence = &observer;
  teacher.EnableLineOfSight();
  routine_.navAgent->speed = item.navAgentSpeedToStartNavigation;
  Perform(item.StartCue());
  Log::Write("enemy is redirecting to the observing point.");
  observer.DisableMyCollider();
  routine_.WalkTo(observer.GetNavPointToReachItem());
  routine_.lookAtTarget(Vec3(0), 0.3f, true);
  watch_ = routine_.Start(Watch(&item));
}

// No trigger tells her that the item was taken away, or that she has come as near to it as the floor allows.
Routine ItemErrand::Watch(Ref<EnemyObserveableItem> item) {
  const NavAgent& agent = *routine_.navAgent;
  for (;;) {
    co_await Seconds(0.1f);
    // The reference is tested before use because the item may be destroyed during the wait, not
    // just switched off.
    if (!item || !item->Object().IsActive()) co_return routine_.DoActionsBeforeStartNavigation();
    if (agent.IsRunning() && agent.RemainingDistance() <= agent.stoppingDistance) co_return ArriveAt(*item);
  }
}

void ItemErrand::Arrive(Collider& point) {
  // The errand must still be under way: once Watch has brought her there, a late trigger does
  // nothing, so the item is not met twice.
  if (!routine_.enemyObservence || !routine_.IsRoutineRunning(watch_)) return;
  if (auto* item = point.Object().GetInParent<EnemyObserveableItem>()) ArriveAt(*item);
}

void ItemErrand::ArriveAt(EnemyObserveableItem& item) {
  Log::Write(" should encounter with " + NameOf(item.itemName));
  SceneObject& teacher = routine_.Object();
  // Flattening the direction leaves out the height difference, so she turns without tilting
  // towards an item on the floor or a shelf.
  const Quat facing = LookRotation(Flat(item.Object().Position() - teacher.Position()));
  Tweens().RotateTo(teacher, ToEuler(facing), {.time = 0.5f});
  // The null keeps the observer that Start noted. Forget has to wait until after this call, which
  // reports to that observer.
  Encounter(item, nullptr);
  item.Object().SetActive(false);
  Forget();
}

void ItemErrand::Encounter(EnemyObserveableItem& item, EnemyObservence* observer) {
  // Stops the polling first, so that it cannot announce a second arrival during the encounter.
  routine_.StopRoutine(watch_);
  if (observer) {
    Forget();  // a trap on her way to another item
    // A trap's observer stays noted when this returns, whereas ArriveAt forgets its own straight
    // afterwards.
    routine_.enemyObservence = observer;
  }
  routine_.enemyObservence->ActionOnReachedItemToObserve(item.itemName);
  routine_.neighborController->DisableLineOfSight();
  routine_.navAgent->speed = item.navAgentSpeedOnReachPointAndEncounterItem;
  Perform(item.EncounterCue());
  // The cue plays while this wait runs; afterwards the routine takes her back.
  routine_.Schedule(&WayPointMovement::StartMovementAfterChaseEnd, item.waitTimeOnEncounterWithMe);
}

void ItemErrand::Dodge(EnemyObserveableItem& item) {
  routine_.neighborController->EnableLineOfSight();
  const TeacherCue cue = item.DodgeCue();
  // Walking past is for one who walks: seated or in a reaction, she would tread the air.
  if (cue.animation == Enemy_States::Walk && routine_.enemyAnimationController->State() != Enemy_States::Walk) {
    // Just the dialogue and the switches are played; her speed, animation and camera pose stay as
    // they are.
    return Accompany(cue);
  }
  routine_.navAgent->speed = item.navAgentSpeedOnReachPointAndDodgeItem;
  Perform(cue);
}

// Can be called with no errand under way: the observer is checked, and clearing it twice changes
// nothing.
void ItemErrand::Forget() {
  routine_.StopRoutine(watch_);
  if (routine_.enemyObservence) routine_.enemyObservence->EnableMyCollider();
  routine_.enemyObservence = nullptr;
}

void ItemErrand::Perform(const TeacherCue& cue) {
  cue.Animate(*routine_.neighborController);
  cue.PoseCamera(*routine_.neighborController);
  Accompany(cue);
}

void ItemErrand::Accompany(const TeacherCue& cue) {
  // Runs as a routine of its own, so the wait before the dialogue does not hold back the switches.
  routine_.Start(routine_.PlayDialogueWithWait(cue.dialogue, cue.dialogueWait));
  cue.StartSwitches(*routine_.neighborController, routine_);
}

}  // namespace fm
