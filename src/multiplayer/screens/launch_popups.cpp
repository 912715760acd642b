/*
 * Two popups that count down and then call launchControls on the match, which ignores the call
 * unless the match is waiting to start. The first shows the panel for the player's role, the
 * second the mission objective.
 */
#include "multiplayer/screens/launch_popups.h"

#include "core/state/constant.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/countdown.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(GameModePopup);
REGISTER_COMPONENT(ObjectivePopUp);

void GameModePopup::Describe(Type<GameModePopup>& type) {
  type.Field("theifPanel", &GameModePopup::theifPanel).Required();
  type.Field("NeighborPanel", &GameModePopup::NeighborPanel).Required();
  type.Field("timerText", &GameModePopup::timerText).Required();
}

void GameModePopup::OnEnabled() {
  theifPanel->SetActive(CentralVariables::GAME_MODE == MP_MODE::Theif);
  NeighborPanel->SetActive(CentralVariables::GAME_MODE == MP_MODE::Neighbor);
  // Runs on a rematch too, since startRematch opens this popup again: the flag must not carry over
  // from the last match.
  Constant::IsGiftBoxAlreadyCollected = false;
  Constant::LogDesignEvent("Multiplayer:Objective");
  Start(Launch());
}

Routine GameModePopup::Launch() {
  co_await CountDown(timerText, 10);
  GameManagerMultiplayer& match = *GameManagerMultiplayer::Instance;
  match.mUIControllerMultiplayer->ShowGameLaunchPopup();
  Object().SetActive(false);
  // Nothing may be awaited between hiding the object and this call, because a hidden object's
  // countdown does not go on.
  match.launchControls();
}

void ObjectivePopUp::Describe(Type<ObjectivePopUp>& type) {
  type.Field("mtimerText", &ObjectivePopUp::mtimerText).Required();
  type.Field("objective", &ObjectivePopUp::objective).Required();
}

void ObjectivePopUp::OnStarted() {
  objective->text += CentralVariables::MISSION_OBJECTIVE;
  Start(Launch());
}

Routine ObjectivePopUp::Launch() {
  co_await CountDown(mtimerText, 15);
  // Keeps the 0 on screen for a second, so the launch comes after 16.
  co_await Seconds(1);
  Object().SetActive(false);
  GameManagerMultiplayer::Instance->launchControls();
}

}  // namespace fm
