/*
 * Runs a distraction in two stages, setting off and arriving. Enabling the object arms the trigger
 * and schedules ActionOnStart; the teacher's later entry into the trigger runs ActionOnReach,
 * which settles her and schedules the outcome. Each stage plays its own cue through Perform, and
 * both reach the teacher through the GameManager instance, which must therefore exist first.
 */
#include "characters/distraction/redirect_to_me.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/guidance/hint_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/utility/utility_methods.h"
#include "interaction/items/interactable_item.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kContinueAfter = 1.5f;  // seconds, unless the point keeps her longer

Routine SetInteractable(Ref<InteractableItem> item, float delay, bool isInteractable) {
  co_await Seconds(delay);
  // The item is tested after the wait because it may be destroyed meanwhile. The flag is set on
  // the object that GetActualObject returns, which need not be the item's own.
  if (item) UtilityMethods::GetActualObject(&item->Object())->Get<InteractableItem>()->isInteractable = isInteractable;
}

}  // namespace

REGISTER_COMPONENT(RedirectToMe);

void RedirectToMe::Describe(Type<RedirectToMe>& type) {
  type.Base<WayPoint>();
  type.Field("waitTimeBeforeAction", &RedirectToMe::waitTimeBeforeAction).AtLeast(0);
}

NeighbourController& RedirectToMe::Teacher() { return *GameManager::Instance->neighbourController; }

void RedirectToMe::OnEnabled() {
  ArmTrigger();
  Schedule(&RedirectToMe::ActionOnStart, waitTimeBeforeAction);
}

// A point switched off before its wait is over never sends her.
void RedirectToMe::OnDisabled() { CancelCall(&RedirectToMe::ActionOnStart); }

void RedirectToMe::ActionOnStart() {
  WayPointMovement& routine = *Teacher().wayPointMovement;
  routine.DistractStart(this);
  SetLooking(shouldDetectOnStartNavigation);
  if (shouldSecondaryCameraLargeOnStart) routine.OpenReactionView(false);
  Perform(StartCue());
  for (const auto& [item, delay] : itemsToEnableInteractionOnNavStart.entries)
    Start(SetInteractable(item, delay, true));
  for (const auto& [item, delay] : itemsToDisableInteractionOnNavStart.entries)
    Start(SetInteractable(item, delay, false));
}

// With a wait of 5 seconds and the teacher crossing after 2, she sets off at 2. While she is alert
// the entry is ignored and the trigger stays armed, so a later entry can still count.
void RedirectToMe::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::ENEMY) || Teacher().isAlert) return;
  if (IsScheduled(&RedirectToMe::ActionOnStart)) {
    // She is passing by before she is due. The start arms the trigger afresh, so she arrives once and not twice.
    CancelCall(&RedirectToMe::ActionOnStart);
    return Schedule(&RedirectToMe::ActionOnStart, 0);
  }
  DisarmTrigger();
  ActionOnReach();
}

void RedirectToMe::ActionOnReach() {
  NeighbourController& teacher = Teacher();
  WayPointMovement& routine = *teacher.wayPointMovement;
  GameManager& hub = *GameManager::Instance;
  Start(teacher.animationController->ChangeLayerWeights(AnimationLayerNames::FaceLayer, 0, 0));
  // The larger time wins: a task of 4 seconds holds her for 4, and one of 0 for 1.5. Without this
  // flag nothing here schedules the end of the distraction.
  if (shouldContinueMovementOnReachNavigation)
    routine.Schedule(&WayPointMovement::DistractEnd, std::max(kContinueAfter, timeForDoingTask));
  SetLooking(shouldDetectOnReachNavigationPoint);
  hub.mhud->ToggleHudItems(!shouldDisableHud);
  if (shouldDisableHud) hub.hintManager->HideHintPanel();
  hub.mhud->ToggleInventoryTrayCanvas(!shouldDisableHud);

  // One cue serves both the camera and the performance, and the camera is posed before the
  // reaction view opens on it.
  const TeacherCue cue = ArrivalCue();
  cue.PoseCamera(teacher);
  if (shouldSecondaryCameraLargeOnReach) routine.OpenReactionView(true);
  routine.SettleAt(*this);
  ScheduleOutcome();
  Perform(cue);
}

// The dialogue waits in a routine of its own, so its delay holds up neither the animation nor the
// switches.
void RedirectToMe::Perform(const TeacherCue& cue) {
  cue.Animate(Teacher());
  cue.StartLayerWeights(Teacher(), *this);
  Start(PlayDialogue(cue.dialogue, cue.dialogueWait));
  cue.StartSwitches(Teacher(), *this);
}

void RedirectToMe::SetLooking(bool isLooking) {
  Teacher().SetLineOfSight(isLooking);
  if (isLooking) {
    Teacher().alert->StartLookingForTarget();
  } else {
    Teacher().alert->StopLookingForTarget();
  }
}

// The win is the hub's, and outlives this point; the failure ends with it.
void RedirectToMe::ScheduleOutcome() {
  GameManager& hub = *GameManager::Instance;
  // If both flags are set, the win is taken and no failure is started.
  if (shouldLevelComplete) {
    hub.Schedule(&GameManager::ShowLevelWin, waitToCompleteLevel);
  } else if (shouldLevelFail) {
    Start(hub.ShowLevelFail(waitToFailLevel, failCase));
  }
}

Routine RedirectToMe::PlayDialogue(Sound dialogue, float delay) {
  co_await Seconds(delay);
  Teacher().Say(dialogue);
  // Say is called even for an empty cue, but the background is lowered only when there is a sound.
  if (dialogue) Start(GameManager::Instance->mhud->LowerTheBgSound());
}

}  // namespace fm
