#include "multiplayer/match/game_manager_multiplayer.h"

#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(GameManagerMultiplayer);

void GameManagerMultiplayer::Describe(Type<GameManagerMultiplayer>& type) {
  type.Field("mUIControllerMultiplayer", &GameManagerMultiplayer::mUIControllerMultiplayer);
  type.Field("winner", &GameManagerMultiplayer::winner);
}

void GameManagerMultiplayer::MissionComplete(MP_MODE pWinner, Mission_State missionState) {
  if (winner != MP_MODE::None) return;
  winner = pWinner;
  CentralVariables::Curr_Mission_State = missionState;
}

}  // namespace fm
