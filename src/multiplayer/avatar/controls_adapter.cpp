#include "multiplayer/avatar/controls_adapter.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "multiplayer/avatar/movement_controller_multiplayer.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ControlsAdapter);

void ControlsAdapter::Describe(Type<ControlsAdapter>& type) {
  type.Field("movement", &ControlsAdapter::movement).Required();
  type.Field("intrudorPointForRaycasrFromEnemy", &ControlsAdapter::intrudorPointForRaycasrFromEnemy);
}

void ControlsAdapter::SprintStart() { movement->isSprint = true; }
void ControlsAdapter::SprintEnd() { movement->isSprint = false; }

void ControlsAdapter::interactWithDoorLocal(const std::string& pTarget) { Log::Write("Door used: " + pTarget); }

void ControlsAdapter::OnStarted() {
  GameManager::Instance->multiplayerControlerAdpter = this;
  GameManager::Instance->mhud->multiplayerControlAdapter = this;
}

}  // namespace fm
