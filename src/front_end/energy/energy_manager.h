#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The player's energy. It survives scene loads.
class EnergyManager : public Component {
 public:
  static void Describe(Type<EnergyManager>& type);
  static inline Ref<EnergyManager>& Instance = LaunchState<Ref<EnergyManager>>();

  float Energy() const { return currentEnergy_; }
  /// Stores it as it is, and raises `onEnergyUpdated`.
  void SetEnergy(float energy);
  bool IsLowEnergy() const { return currentEnergy_ < lowEnergyThreshold; }
  void AddToEnergy(float offset) { SetEnergy(std::clamp(currentEnergy_ + offset, 0.0f, maxEnergy)); }
  void RefillEnergyByDrink(bool consumeFromStock);

  void OnCreated() override { Instance = this; }

  float maxEnergy = 100;
  float lowEnergyThreshold = 30;
  Signal<> onEnergyUpdated;

 private:
  float currentEnergy_ = 100;
};

}  // namespace fm
