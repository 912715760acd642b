#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Below the player: it charges him for what he does, slows him down while his energy is low, and drinks for him.
class PlayerEnergyHandler : public Component {
 public:
  static void Describe(Type<PlayerEnergyHandler>& type);

  void ConsumeJumpEnergy() const;
  void ConsumeLongJumpEnergy() const;
  void ConsumeWalkingEnergy() const;
  void ConsumeRunEnergy() const;

  void OnEnabled() override;
  void OnDisabled() override;

  float walkEnergy = 0.1f;
  float runEnergy = 0.2f;
  float jumpEnergy = 0.3f;
  float longJumpEnergy = 30;

 private:
  void CheckEnergy() { Schedule(&PlayerEnergyHandler::BCheckEnergy, 0.1f); }
  void BCheckEnergy();

  // Their design events have been logged in this low spell.
  bool isLow = false;
  bool isDrain = false;
};

}  // namespace fm
