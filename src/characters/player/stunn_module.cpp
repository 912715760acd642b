/*
 * Freezes the teacher for a fixed time at the price of one stored charge. Stunned makes its checks
 * before it spends anything, then schedules StartMovement, which thaws her and restarts her
 * routine and her search. BreakStun cancels that call. Each path goes through SetStunned, which
 * keeps this module's flag equal to the teacher's.
 */
#include "characters/player/stunn_module.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/preference_manager.h"
#include "front_end/widgets/toast.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kRange = 10;     // metres
constexpr float kStunTime = 13;  // seconds

}  // namespace

REGISTER_COMPONENT(StunnModule);

void StunnModule::Describe(Type<StunnModule>& type) { type.Action("Stunned", &StunnModule::Stunned); }

void StunnModule::Stunned() {
  const int charges = PreferenceManager::GetStunCounter();
  if (charges < 1) return;
  GameManager& hub = *GameManager::Instance;
  // Exactly 10 metres is already too far. A press during a stun ends here too, with the same
  // message and no charge spent.
  if (isStunned_ || Distance(hub.neighbor->Position(), hub.player->Position()) >= kRange) {
    return Toast::Show("Mordra is not in range", 1.5f);
  }
  Clock().SetScale(1);
  SetStunned(true);
  SoundManager::Play(SoundManager::SoundEfect::STUN_GUN);
  PreferenceManager::SetStunCounter(charges - 1);
  hub.alertComponent->StopLookingForTarget();
  Schedule(&StunnModule::StartMovement, kStunTime);
}

void StunnModule::StartMovement() {
  // The thaw comes first, so that her NavAgent is enabled again when the routine sends her on.
  SetStunned(false);
  GameManager::Instance->wayPointMovement->redowayPointsMovementWithoutWait();
  GameManager::Instance->alertComponent->StartLookingForTarget();
}

void StunnModule::BreakStun() {
  // Left pending, the call would restart her routine up to 13 seconds later, in the middle of
  // whatever broke the stun.
  CancelCall(&StunnModule::StartMovement);
  // Without a stun, her agent and animator keep the state that others gave them.
  if (isStunned_) SetStunned(false);
}

void StunnModule::SetStunned(bool isStunned) {
  NeighbourController& teacher = *GameManager::Instance->neighbourController;
  isStunned_ = teacher.stunned = isStunned;
  teacher.NavAgent->SetEnabled(!isStunned);
  teacher.EnemyAnimator->SetEnabled(!isStunned);
  if (teacher.stunSparks) teacher.stunSparks->SetActive(isStunned);
}

}  // namespace fm
