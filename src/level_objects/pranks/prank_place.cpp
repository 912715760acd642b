/*
 * Holds the player at a prank place while his view turns to it, offers the button, and lets him go
 * again. `isHoldingPlayer_` is raised on entry and lowered only in `ReleasePlayer`, through which
 * a placing, a refusal, a disabling and the sight check all pass.
 */
#include "level_objects/pranks/prank_place.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/state/preference_manager.h"
#include "interaction/approach/swing.h"
#include "interaction/surroundings.h"
#include "interaction/view/interaction_with_view.h"

namespace fm {

namespace {
constexpr float kViewSettled = 1.2f;  // seconds after his view has begun to turn
}  // namespace

bool PrankPlace::Accepts() const {
  // A place without a key goes on accepting after a placing; a keyed one stops at its first.
  return DependencyObjectId == kNoKey || (!isPlaced_ && KeyedInteractable::Accepts());
}

void PrankPlace::OnPlayerCameraEnter(SceneObject& camera) {
  // Any value but 0 skips the hold, the turn and both timers.
  if (PreferenceManager::getKeyTutorialValue() != 0) return OnRotateComplete();
  isHoldingPlayer_ = true;
  Surroundings::Player().StopPlayerMovement();
  TurnView(*camera.Parent(), Object().Position());
  Schedule(&PrankPlace::OnRotateComplete, 0.5f);
  Schedule(&PrankPlace::ReleaseIfOutOfSight, kViewSettled);
}

void PrankPlace::OnDisabled() {
  // The instance and its controller are tested because a disabling can also come while the level
  // is being torn down.
  if (isHoldingPlayer_ && GameManager::Instance && GameManager::Instance->playerController) ReleasePlayer();
}

void PrankPlace::ReleaseIfOutOfSight() {
  const SceneObject* seen = Surroundings::Player()._interactionWithView->objectUnderView;
  // Seeing nothing at all counts as out of sight. The check comes 0.7 seconds after
  // `OnRotateComplete`.
  if (isHoldingPlayer_ && !(seen && seen->IsInside(Object()))) ReleasePlayer();
}

void PrankPlace::MarkPlaced() {
  ReleasePlayer();
  isPlaced_ = true;
}

void PrankPlace::PlaceAndRetire() {
  MarkPlaced();
  ShowButton(false);
  ShowButtonAncestor(1, false);
  SetZoneEnabled(false);
}

// The exchange comes first in the condition, so the flag falls even while input is not allowed,
// and a second call cannot resume him. The speed is set to 3 on every call, held or not.
void PrankPlace::ReleasePlayer() {
  PlayerController& player = Surroundings::Player();
  // Whatever else has taken his controls meanwhile, such as a catch, gives them back itself.
  if (std::exchange(isHoldingPlayer_, false) && GameManager::Instance->IsInputAllowed) player.ResumePlayerMovement();
  player.movementController->movementSpeed = 3;
}

}  // namespace fm
