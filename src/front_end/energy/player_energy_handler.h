#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Below the player: it slows him down while his energy is low.
class PlayerEnergyHandler : public Component {
 public:
  // His energy is unlimited, so jumps and falls take none.
  void ConsumeJumpEnergy() {}
  void ConsumeLongJumpEnergy() {}

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void CheckEnergy() { Schedule(&PlayerEnergyHandler::BCheckEnergy, 0.1f); }
  void BCheckEnergy();
};

}  // namespace fm
