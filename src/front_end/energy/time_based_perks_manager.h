#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Holds the perk of unlimited energy. It survives scene loads.
class TimeBasedPerksManager : public Component {
 public:
  static inline Ref<TimeBasedPerksManager>& instance = LaunchState<Ref<TimeBasedPerksManager>>();
  static bool IsEnergyUnlimited() { return instance && instance->isUnlimitedEnergyMode; }

  void OnCreated() override { instance = this; }
  void OnStarted() override;

  bool isUnlimitedEnergyMode = false;
};

}  // namespace fm
