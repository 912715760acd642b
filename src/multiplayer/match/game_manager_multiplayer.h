#pragma once

#include "core/state/central_variables.h"
#include "platform/scene/component.h"

namespace fm {

class MultiplayerUIController;

/// Runs the online match.
class GameManagerMultiplayer : public Component {
 public:
  static void Describe(Type<GameManagerMultiplayer>& type);
  static inline Ref<GameManagerMultiplayer>& Instance = LaunchState<Ref<GameManagerMultiplayer>>();

  /// Ends the match on this device, once.
  void MissionComplete(MP_MODE pWinner, Mission_State missionState);

  void OnCreated() override { Instance = this; }

  Ref<MultiplayerUIController> mUIControllerMultiplayer;
  MP_MODE winner = MP_MODE::None;
};

}  // namespace fm
