/*
 * Takes one device through a quick match: it connects at the start, swaps popups on the way to the
 * launch, then runs the HUD, the pause screen and the countdown. StartGameplay sets off both the
 * clock and a single later check that the avatars are right. What a player sees depends on the
 * shared CentralVariables::GAME_MODE, and the clock also reads Curr_Mission_State. Whether the
 * match is being played is asked of gameManagerMultiplayer, and the end of the time is reported to
 * it.
 */
#include "multiplayer/screens/multiplayer_ui_controller.h"

#include "core/hud/crosshair.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/connection/match_event_handler.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/connecting_popup_text_handling.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

constexpr float kStartCheckAfter = 5;  // seconds

bool IsIntruder() { return CentralVariables::GAME_MODE == MP_MODE::Theif; }

}  // namespace

REGISTER_COMPONENT(MultiplayerUIController);

// Logs, crosshair and DoorOpenCloseButton may stay empty, and the methods here test them before
// use. mControlAdapter and the two secondary cameras are not content fields: they are null until
// they are filled in at run time.
void MultiplayerUIController::Describe(Type<MultiplayerUIController>& type) {
  using Self = MultiplayerUIController;
  type.Field("gameManagerMultiplayer", &Self::gameManagerMultiplayer).Required();
  type.Field("ConnectingMultiplayerPopup", &Self::ConnectingMultiplayerPopup).Required();
  type.Field("gameModePopup", &Self::gameModePopup).Required();
  type.Field("selectTrapPopup", &Self::selectTrapPopup);
  type.Field("ObjectivePopup", &Self::ObjectivePopup);
  type.Field("PauseScreenMultiplayer", &Self::PauseScreenMultiplayer).Required();
  type.Field("HUDItems", &Self::HUDItems).Required();
  type.Field("TutorialPopup", &Self::TutorialPopup).Required();
  type.Field("ObjectiveInGameplay", &Self::ObjectiveInGameplay).Required();
  type.Field("Assistant", &Self::Assistant).Required();
  type.Field("Caution", &Self::Caution).Required();
  type.Field("StandButton", &Self::StandButton).Required();
  type.Field("SitButton", &Self::SitButton).Required();
  type.Field("ObjectiveButton", &Self::ObjectiveButton).Required();
  type.Field("Cinematic", &Self::Cinematic).Required();
  type.Field("LevelWinScreen", &Self::LevelWinScreen).Required();
  type.Field("LevelFailScreen", &Self::LevelFailScreen).Required();
  type.Field("LevelDrawScreen", &Self::LevelDrawScreen).Required();
  type.Field("ReplayConfirmationPopup", &Self::ReplayConfirmationPopup).Required();
  type.Field("ConfirmationPopup", &Self::ConfirmationPopup);
  type.Field("ResponsePopup", &Self::ResponsePopup).Required();
  type.Field("NotEnoughCoins", &Self::NotEnoughCoins).Required();
  type.Field("ErrorPopup", &Self::ErrorPopup).Required();
  type.Field("InternetNotAvailablePopup", &Self::InternetNotAvailablePopup).Required();
  type.Field("DoorOpenCloseButton", &Self::DoorOpenCloseButton);
  type.Field("crosshair", &Self::crosshair);
  type.Field("Logs", &Self::Logs);
  type.Field("TimerText", &Self::TimerText).Required();
  type.Field("WinText", &Self::WinText).Required();
  type.Field("LoseText", &Self::LoseText).Required();
  type.Field("RewardAtWin", &Self::RewardAtWin).Required();
  type.Field("AssistantText", &Self::AssistantText).Required();
  type.Field("levelTime", &Self::levelTime);
  type.Action("ShowGameLaunchPopup", &Self::ShowGameLaunchPopup);
  type.Action("showObjectivePopup", &Self::showObjectivePopup);
  type.Action("ShowTrapSelectScrean", &Self::ShowTrapSelectScrean);
  type.Action("ShowObjectiveInGameplay", &Self::ShowObjectiveInGameplay);
  type.Action("ShowConfirmationPopup", &Self::ShowConfirmationPopup);
  type.Action("OnSitPressed", &Self::OnSitPressed);
  type.Action("OnStandPressed", &Self::OnStandPressed);
  type.Action("OnPauseBtnPressed", &Self::OnPauseBtnPressed);
  type.Action("OnHomePressed", &Self::OnHomePressed);
  type.Action("OnRetryPressed", &Self::OnRetryPressed);
}

// The signal belongs to no instance and outlives this component, so the Add here needs the
// RemoveAll in OnDisabled; without it the signal would go on calling a screen that is gone.
void MultiplayerUIController::OnEnabled() {
  MatchEventHandler::myCallback.Add(this, &MultiplayerUIController::callbackmethod);
}
void MultiplayerUIController::OnDisabled() { MatchEventHandler::myCallback.RemoveAll(this); }

void MultiplayerUIController::OnStarted() {
  CentralVariables::MULTIPLAYER_TYPE = MP_TYPE::QuickMatch;
  ConnectingMultiplayerPopup->Object().SetActive(true);
  Connect();
}

void MultiplayerUIController::callbackmethod(const std::string& val) {
  Log::Write(val);
  if (Logs) Logs->text = val;
}

void MultiplayerUIController::Connect() {
  Constant::LogDesignEvent("Multiplayer:Connect:Start");
  MatchConnectionManager::instance->Connect();
}

void MultiplayerUIController::MatchFound() { ConnectingMultiplayerPopup->MatchFound(); }

void MultiplayerUIController::ShowGameModePopup() {
  ConnectingMultiplayerPopup->Object().SetActive(false);
  gameModePopup->SetActive(true);
}

void MultiplayerUIController::ShowGameLaunchPopup() { gameManagerMultiplayer->SpawnLevel(); }

// Expects a match that already counts as playing and an mControlAdapter that is set. Otherwise
// EnableControls returns at once and the HUD stays as it was, though the clock starts all the
// same.
void MultiplayerUIController::StartGameplay(int pTimer) {
  levelTime = pTimer;
  EnableControls();
  TutorialPopup->SetActive(true);
  timer_ = Start(LevelTimer());
  Schedule(&MultiplayerUIController::checkErrorInGameplay, kStartCheckAfter);
}

// It counts only while the match is played, and ends for good at any other state.
Routine MultiplayerUIController::LevelTimer() {
  // This second comes on top of levelTime. With levelTime at 3, the text turns to 2, 1 and 0 after
  // two, three and four seconds, and the time is up at the fourth.
  co_await Seconds(1);
  while (levelTime > 0) {
    if (CentralVariables::Curr_Mission_State != Mission_State::Started) co_return;
    co_await Seconds(1);
    TimerText->text = std::to_string(--levelTime);
  }
  // The routine is about to end, so its handle is dropped before MissionComplete runs; whatever
  // that call sets off finds no clock in timer_.
  timer_ = {};
  gameManagerMultiplayer->MissionComplete(MP_MODE::None, Mission_State::TimeUp);
}

// Runs once for each StartGameplay, kStartCheckAfter seconds later. On the intruder's device two
// objects tagged ENEMY are amiss, on the teacher's a missing PLAYER is. Then the fee is paid back
// and the error shown, and the opponent's camera is not switched on here.
void MultiplayerUIController::checkErrorInGameplay() {
  const bool isAmiss = IsIntruder() ? Scenes().FindAllByTag(Constant::TAG::ENEMY).size() > 1
                                    : !Scenes().FindByTag(Constant::TAG::PLAYER);
  if (!isAmiss) return EnableMultiplayerSecondaryCamera();
  Constant::LogDesignEvent(IsIntruder() ? "Multiplayer:Error:Code2" : "Multiplayer:Error:Code1");
  PreferenceManager::AddCoins(Constant::MultiplayerFees);
  ErrorPopup->SetActive(true);
}

// Looks up both objects again at each call, so a resumed match picks up avatars that have come or
// gone since. An absent one leaves a null reference, for which OpponentCamera returns null.
void MultiplayerUIController::EnableMultiplayerSecondaryCamera() {
  ThiefSecondaryCamera = Scenes().FindByTag(Constant::TAG::ThiefSecondaryCam);
  NeighbourSecondaryCamera = Scenes().FindByTag(Constant::TAG::NeighbourSecondaryCam);
  if (Camera* camera = OpponentCamera()) camera->SetEnabled(true);
}

Camera* MultiplayerUIController::OpponentCamera() const {
  const SceneObject* object = IsIntruder() ? NeighbourSecondaryCamera : ThiefSecondaryCamera;
  return object ? object->Get<Camera>() : nullptr;
}

void MultiplayerUIController::EnableControls() {
  // A pause that ends before the launch, or over a result, gives no controls: the match is not being played.
  if (!mControlAdapter || !gameManagerMultiplayer->IsPlaying()) return;
  gameManagerMultiplayer->enableControls();
  HUDItems->SetActive(true);
  ObjectiveButton->SetActive(IsIntruder());
}

void MultiplayerUIController::DisableControls() {
  gameManagerMultiplayer->DisableControls();
  HUDItems->SetActive(false);
}

void MultiplayerUIController::ChangeCrossHairToHighlightedModeMultiplayer(bool focused) {
  if (crosshair) crosshair->SetFocused(focused);
}

void MultiplayerUIController::Toggle_Interact_Btn(bool usable) {
  if (DoorOpenCloseButton) DoorOpenCloseButton->usable = usable;
}

// The two buttons take turns here and in OnStandPressed: after sitting only the way up is offered,
// so the same posture is not asked for twice.
void MultiplayerUIController::OnSitPressed() {
  mControlAdapter->OnSitPressed();
  SitButton->SetActive(false);
  StandButton->SetActive(true);
}

void MultiplayerUIController::OnStandPressed() {
  mControlAdapter->OnStandPressed();
  SitButton->SetActive(true);
  StandButton->SetActive(false);
}

// Touches neither timer_ nor Curr_Mission_State, so LevelTimer counts on while the pause screen is
// up.
void MultiplayerUIController::OnPauseBtnPressed() {
  DisableControls();
  PauseScreenMultiplayer->SetActive(true);
}

// If the match has ended during the pause, EnableControls refuses, yet the pause screen still
// closes.
void MultiplayerUIController::ResumeGame() {
  EnableControls();
  EnableMultiplayerSecondaryCamera();
  PauseScreenMultiplayer->SetActive(false);
}

void MultiplayerUIController::HideStartTutorial() {
  if (Input().WasTouchedOrKeyed()) TutorialPopup->SetActive(false);
}

void MultiplayerUIController::ShowObjectiveInGameplay() {
  if (IsIntruder()) ObjectiveInGameplay->SetActive(true);
}

}  // namespace fm
