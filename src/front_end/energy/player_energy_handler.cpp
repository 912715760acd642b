/*
 * Turns the player's movement into energy costs and reacts when energy runs low. The Consume
 * methods charge EnergyManager, whose signal schedules BCheckEnergy a moment later. That check
 * sets the low-energy movement mode and, while energy is low, leads to the tutorial, the log of an
 * empty stock or a drink. The drink raises the signal too, so another check follows it.
 */
#include "front_end/energy/player_energy_handler.h"

#include <utility>

#include "characters/player/movement_controller.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/energy/energy_manager.h"
#include "interaction/items/item_name.h"
#include "platform/platform.h"

namespace fm {

namespace {

constexpr float kRunningFrom = 3.5f;  // of `MovementController::movementSpeed`

void Consume(float energy) {
  if (EnergyManager::Instance) EnergyManager::Instance->ConsumeEnergy(energy);
}

// Walking and running are free in the tutorial on level 1. Without a game manager or a level the
// answer is false, and they are charged.
bool IsLearningToWalk() {
  const LevelData* level = GameManager::Instance ? GameManager::Instance->Level() : nullptr;
  return Constant::CurrLevel == 1 && level && level->IsTutorialLevel;
}

}  // namespace

REGISTER_COMPONENT(PlayerEnergyHandler);

void PlayerEnergyHandler::Describe(Type<PlayerEnergyHandler>& type) {
  type.Field("walkEnergy", &PlayerEnergyHandler::walkEnergy).AtLeast(0);
  type.Field("runEnergy", &PlayerEnergyHandler::runEnergy).AtLeast(0);
  type.Field("jumpEnergy", &PlayerEnergyHandler::jumpEnergy).AtLeast(0);
  type.Field("longJumpEnergy", &PlayerEnergyHandler::longJumpEnergy).AtLeast(0);
}

void PlayerEnergyHandler::OnEnabled() {
  if (EnergyManager::Instance) EnergyManager::Instance->onEnergyUpdated.Add(this, &PlayerEnergyHandler::CheckEnergy);
}

void PlayerEnergyHandler::OnDisabled() {
  if (EnergyManager::Instance) EnergyManager::Instance->onEnergyUpdated.RemoveAll(this);
}

void PlayerEnergyHandler::ConsumeJumpEnergy() const { Consume(jumpEnergy); }

void PlayerEnergyHandler::ConsumeLongJumpEnergy() const { Consume(longJumpEnergy); }

void PlayerEnergyHandler::ConsumeWalkingEnergy() const {
  if (CentralVariables::GAME_TYPE != gType::single || IsLearningToWalk()) return;
  // A speed of exactly 3.5 is charged as running.
  Consume(Object().GetInParent<MovementController>()->movementSpeed < kRunningFrom ? walkEnergy : runEnergy);
}

void PlayerEnergyHandler::ConsumeRunEnergy() const {
  if (!IsLearningToWalk()) Consume(runEnergy);
}

void PlayerEnergyHandler::BCheckEnergy() {
  EnergyManager& energy = *EnergyManager::Instance;
  // Comes before the early return, so that the mode is also switched off once the energy has
  // recovered.
  if (auto* movement = Object().GetInParent<MovementController>()) movement->ToggleLowEnergyMode(energy.IsLowEnergy());
  if (!energy.IsLowEnergy()) return;

  // The exchange returns the old flag, so repeated checks log nothing more until a drink clears
  // it.
  if (!std::exchange(isLow, true)) Constant::LogDesignEvent("Gameplay:PlayerEnergy:Low");
  // Until the tutorial counts as played, the check stops here and no can is drunk.
  if (!PreferenceManager::IsEnergyTutorialPlayed()) return energy.CheckForTutorial();
  if (!PreferenceManager::HasItemInStock(ItemName::ENERGY_DRINK)) {
    if (!std::exchange(isDrain, true)) Constant::LogDesignEvent("Gameplay:PlayerEnergy:FullyDrain");
    return;
  }
  Constant::LogDesignEvent("Gameplay:PlayerEnergy:Refill");
  // Cleared before the drink, so that the next shortage is logged afresh.
  isLow = isDrain = false;
  energy.RefillEnergyByDrink(true);
}

}  // namespace fm
