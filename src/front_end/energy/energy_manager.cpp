#include "front_end/energy/energy_manager.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "interaction/items/item_name.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(EnergyManager);

void EnergyManager::Describe(Type<EnergyManager>& type) {
  type.Field("currentEnergy", &EnergyManager::currentEnergy_);
  type.Field("maxEnergy", &EnergyManager::maxEnergy);
  type.Field("lowEnergyThreshold", &EnergyManager::lowEnergyThreshold);
}

void EnergyManager::SetEnergy(float energy) {
  currentEnergy_ = energy;
  PreferenceManager::SetPlayer_Energy(energy);
  onEnergyUpdated.Raise();
}

void EnergyManager::RefillEnergyByDrink(bool consumeFromStock) {
  constexpr ItemName kDrink = ItemName::ENERGY_DRINK;
  if (consumeFromStock) PreferenceManager::SetItemCountInStock(kDrink, PreferenceManager::GetItemCount(kDrink) - 1);
  AddToEnergy(Constant::Items::energyDrinkReplinish);
}

}  // namespace fm
