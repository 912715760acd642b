/*
 * Shows how a match ended and leads on from there. LevelWinLose clears the match's popups and HUD,
 * stops its clock and pays the winner, then shows the cinematic after an online catch or goes
 * straight to the result screen. From there the player can go home, look for a new opponent, which
 * reloads the scene, or play a rematch, which RematchAccepted prepares by hiding the results in
 * place. The first two close the connection before they load a scene.
 */
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/avatar/anim_controller.h"
#include "multiplayer/avatar/avatars.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/connection/common_methods.h"
#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/connecting_popup_text_handling.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

void Hide(std::initializer_list<SceneObject*> objects) {
  for (SceneObject* object : objects) {
    // Some entries can be null, such as BotClone in an online match.
    if (object) object->SetActive(false);
  }
}

}  // namespace

void MultiplayerUIController::LevelWinLose(MP_MODE Winner, Mission_State missionState) {
  // With the first four go their countdowns, which would launch a match that is over.
  Hide({&ConnectingMultiplayerPopup->Object(), gameModePopup, selectTrapPopup, ObjectivePopup, PauseScreenMultiplayer,
        HUDItems, Assistant, TutorialPopup, ObjectiveInGameplay, ErrorPopup, gameManagerMultiplayer->BotClone});
  StopRoutine(timer_);
  CancelCall(&MultiplayerUIController::checkErrorInGameplay);
  if (Winner == CentralVariables::GAME_MODE) RewardPlayer();
  // The bot has played its catch already.
  if (missionState == Mission_State::Caught && !CentralVariables::isLocalMultiplayer) return Cinematic->SetActive(true);
  ShowResultScreen(Winner, missionState);
}

void MultiplayerUIController::ShowResultScreen(MP_MODE winner, Mission_State state) {
  const bool won = winner == CentralVariables::GAME_MODE;
  // A time-up is shown as a draw whoever is named as winner, and it shares the text field of a
  // win.
  const bool drew = state == Mission_State::TimeUp;
  (won || drew ? WinText : LoseText)->text = CommonMethods::GetResultStringForStatus(winner, state);
  (drew ? LevelDrawScreen : won ? LevelWinScreen : LevelFailScreen)->SetActive(true);
}

void MultiplayerUIController::RewardPlayer() {
  const int coins = CentralVariables::GAME_MODE == MP_MODE::Neighbor ? Constant::MultiplayerWinRewardForTeacher
                                                                     : Constant::MultiplayerWinRewardForTheif;
  // Paid in full before the count starts, so leaving the screen early costs no coins.
  PreferenceManager::AddCoins(coins);
  Start(CountReward(coins));
}

Routine MultiplayerUIController::CountReward(int coins) {
  for (int count = 0; count <= coins; count += 2) {
    RewardAtWin->text = std::to_string(count);
    co_await NextFrame();
  }
  // Steps of 2 miss an odd sum: 5 coins count 0, 2, 4, and this line writes the 5.
  RewardAtWin->text = std::to_string(coins);
}

void MultiplayerUIController::RematchAccepted() {
  Hide({ReplayConfirmationPopup, ResponsePopup, Cinematic, Caution, LevelWinScreen, LevelFailScreen, LevelDrawScreen});
  for (ControlsAdapter* avatar : {Avatars::Intruder(), Avatars::Teacher()}) {
    // The opponent's body is shown and the player's own hidden.
    if (avatar) avatar->ShowMesh(avatar != mControlAdapter.Get());
  }
  if (ControlsAdapter* intruder = Avatars::Intruder())
    intruder->mAnimController->setAnim(AnimController::AnimState::IDLE);
}

void MultiplayerUIController::OnHomePressed() {
  MatchConnectionManager::instance->DisableConnection();
  Scenes().Load(Constant::SCENE::MAIN_MENU);
}

void MultiplayerUIController::OnRetryPressed() {
  // The balance is just checked here; MatchFound takes the fee.
  if (PreferenceManager::currentBalance() < Constant::MultiplayerFees) return NotEnoughCoins->SetActive(true);
  MatchConnectionManager::instance->DisableConnection();
  // GameModeController reads this in the reloaded scene and spawns the match's parts.
  CentralVariables::GAME_TYPE = gType::multi;
  Scenes().Load(Constant::SCENE::GAME_PLAY);
}

}  // namespace fm
