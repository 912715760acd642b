#include "level_objects/pranks/prank_place.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/state/preference_manager.h"
#include "interaction/approach/swing.h"
#include "interaction/surroundings.h"

namespace fm {

bool PrankPlace::Accepts() const {
  return DependencyObjectId == kNoKey || (!isPlaced_ && KeyedInteractable::Accepts());
}

void PrankPlace::OnPlayerCameraEnter(SceneObject& camera) {
  if (PreferenceManager::getKeyTutorialValue() != 0) return OnRotateComplete();
  Surroundings::Player().movementController->movementSpeed = 0;
  TurnView(camera, Object().Position());
  Schedule(&PrankPlace::OnRotateComplete, 0.5f);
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

void PrankPlace::ReleasePlayer() { Surroundings::Player().movementController->movementSpeed = 3; }

}  // namespace fm
