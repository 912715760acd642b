/*
 * Loads the unlimited-energy flag at the start, then sets the energy to its maximum, for which
 * EnergyManager must already exist.
 */
#include "front_end/energy/time_based_perks_manager.h"

#include "core/state/preference_manager.h"
#include "front_end/energy/energy_manager.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(TimeBasedPerksManager);

void TimeBasedPerksManager::OnStarted() {
  Object().KeepAcrossScenes();
  isUnlimitedEnergyMode = PreferenceManager::IsUnlimitedEnergyFull();
  EnergyManager::Instance->SetEnergy(EnergyManager::Instance->maxEnergy);
}

}  // namespace fm
