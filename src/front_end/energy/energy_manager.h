#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The player's energy, with its slow refill. It survives scene loads.
class EnergyManager : public Component {
 public:
  static void Describe(Type<EnergyManager>& type);
  static inline Ref<EnergyManager>& Instance = LaunchState<Ref<EnergyManager>>();

  float Energy() const { return currentEnergy_; }
  /// Stores it as it is, and raises `onEnergyUpdated`.
  void SetEnergy(float energy);
  bool IsLowEnergy() const { return currentEnergy_ < lowEnergyThreshold; }
  bool CanRefillEnergy() const { return currentEnergy_ < energyRefillThreshold; }
  /// Keeps the energy within 0..`maxEnergy`.
  void AddToEnergy(float offset) { SetEnergy(std::clamp(currentEnergy_ + offset, 0.0f, maxEnergy)); }
  void RefillEnergyByDrink(bool consumeFromStock);
  void RefillEnergyComplete() { SetEnergy(100); }
  /// Ignored while the energy is unlimited.
  void ConsumeEnergy(float consumptionValue);
  void ConsumeEnergyByPercentage(float percentage) { ConsumeEnergy(percentage / 100 * currentEnergy_); }
  void CheckForTutorial() { Schedule(&EnergyManager::ShowTutorial, 1); }

  void OnCreated() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuit() override { StampCloseTime(); }

  float maxEnergy = 100;
  float lowEnergyThreshold = 30;
  float energyRefillThreshold = 70;
  float refillRate = 1;         // energy for each step, and for each minute that the app was closed
  float durationForRefill = 1;  // minutes between steps
  /// The seconds to the next step, in two digits.
  std::string currentTime;
  Signal<> onEnergyUpdated;
  /// The hint for a player who is low for the first time.
  Ref<SceneObject> tutorial;

 private:
  void RefillForTimeAway();
  Routine Refill();
  void ShowTutorial();
  static void StampCloseTime();

  float currentEnergy_ = 100;
};

}  // namespace fm
