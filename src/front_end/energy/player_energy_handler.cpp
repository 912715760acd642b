#include "front_end/energy/player_energy_handler.h"

#include "characters/player/movement_controller.h"
#include "front_end/energy/energy_manager.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlayerEnergyHandler);

void PlayerEnergyHandler::OnEnabled() {
  if (EnergyManager::Instance) EnergyManager::Instance->onEnergyUpdated.Add(this, &PlayerEnergyHandler::CheckEnergy);
}

void PlayerEnergyHandler::OnDisabled() {
  if (EnergyManager::Instance) EnergyManager::Instance->onEnergyUpdated.RemoveAll(this);
}

void PlayerEnergyHandler::BCheckEnergy() {
  if (auto* movement = Object().GetInParent<MovementController>())
    movement->ToggleLowEnergyMode(EnergyManager::Instance->IsLowEnergy());
}

}  // namespace fm
