/*
 * Waits for an opponent, then leads to a match against him or against the bot. Enabling the popup
 * starts a count of 30 seconds. MatchFound cuts it short, takes the fee and shows the versus
 * screen, whose countdown opens the mode popup. If the count runs out, the connection is checked:
 * with internet the room is closed and the bot's match starts, and without it the connection is
 * dropped and the no-internet popup opens. The wait and the versus screen are both routines of
 * this component, so StopRoutines ends whichever is under way.
 */
#include "multiplayer/screens/connecting_popup_text_handling.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/countdown.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

// Seconds.
constexpr size_t kLongestWait = 30;
constexpr size_t kMessageEvery = 3;
constexpr int kVersusCountdown = 5;

void TakeFee() {
  // Reading the flag also clears it, so one watched video waives one fee.
  if (!std::exchange(CentralVariables::WatchRewardedVideoToPlay, false))
    PreferenceManager::AddCoins(-Constant::MultiplayerFees);
  // This flag changes which event is logged, not the amount. Clearing it lets the next fee count
  // as an ordinary one.
  if (!PreferenceManager::getFreeCoinsReceived()) return Constant::LogDesignEvent("Menu:Multiplayer:FeeDeducted");
  Constant::LogDesignEvent("Menu:Multiplayer:FeeFromFreeCoins");
  PreferenceManager::setFreeCoinsReceived(0);
}

}  // namespace

REGISTER_COMPONENT(ConnectingPopupTextHandling);

void ConnectingPopupTextHandling::Describe(Type<ConnectingPopupTextHandling>& type) {
  using Self = ConnectingPopupTextHandling;
  type.Field("multiplayerUIController", &Self::multiplayerUIController).Required();
  type.Field("MessageText", &Self::MessageText).Required();
  type.Field("texts", &Self::texts);
  type.Field("mtimerText", &Self::mtimerText).Required();
  type.Field("RetryPanel", &Self::RetryPanel).Required();
  type.Field("waitingElements", &Self::waitingElements).Required();
  type.Field("versusElements", &Self::versusElements).Required();
  type.Field("myImage", &Self::myImage).Required();
  type.Field("OtherImage", &Self::OtherImage).Required();
  type.Field("theifSprite", &Self::theifSprite).Required();
  type.Field("neighbourSprite", &Self::neighbourSprite).Required();
  type.Field("VSText", &Self::VSText).Required();
  type.Field("startingTimerText", &Self::startingTimerText).Required();
  type.Action("RetryBtnPressed", &Self::RetryBtnPressed);
  type.Action("CancelBtnPressed", &Self::CancelBtnPressed);
  type.Action("InternetNotAvailable", &Self::InternetNotAvailable);
}

void ConnectingPopupTextHandling::StartConnecting() {
  RetryPanel->SetActive(false);
  // A count already running would otherwise go on beside the new one and start the bot on its own.
  StopRoutines();
  Start(TimerForConnectingPopUp());
}

Routine ConnectingPopupTextHandling::TimerForConnectingPopUp() {
  mtimerText->text = "0";
  for (size_t waited = 0; waited < kLongestWait;) {
    // Seconds 0 to 2 show texts[0], 3 to 5 show texts[1], and so on. Once the list runs out, the
    // message is left alone.
    if (waited / kMessageEvery < texts.size()) MessageText->text = texts[waited / kMessageEvery];
    co_await Seconds(1);
    mtimerText->text = std::to_string(++waited);
  }
  MatchConnectionManager& connection = *MatchConnectionManager::instance;
  connection.InternetConnectionDoubleCheck();
  // The check gets a second before its result is read.
  co_await Seconds(1);
  if (!connection.isInternetAvailable) {
    // The room goes with the connection, so that nobody joins a match that will not be played and no fee falls due.
    connection.DisableConnection();
    co_return multiplayerUIController->InternetNotAvailablePopup->SetActive(true);
  }
  Constant::LogDesignEvent("Multiplayer:Connect:MatchNotFound");
  connection.CloseRoom();  // so that nobody joins a match that the bot plays
  GameManagerMultiplayer::Instance->StartGame(true);
}

void ConnectingPopupTextHandling::MatchFound() {
  // Ends the wait; if it ran on, it would close the room and start a match with the bot.
  StopRoutines();
  Constant::LogDesignEvent("Multiplayer:MatchFound:" + NameOf(CentralVariables::GAME_MODE));
  TakeFee();
  Start(ShowVersus());
}

Routine ConnectingPopupTextHandling::ShowVersus() {
  if (CentralVariables::GAME_MODE != MP_MODE::None) {
    const bool isIntruder = CentralVariables::GAME_MODE == MP_MODE::Theif;
    myImage->picture = isIntruder ? theifSprite : neighbourSprite;
    OtherImage->picture = isIntruder ? neighbourSprite : theifSprite;
  }
  waitingElements->SetActive(false);
  versusElements->SetActive(true);
  VSText->SetLocalScale({2.5f, 2.5f, 1});
  co_await Seconds(0.5f);
  // Not awaited, so the text shrinks from 2.5 to 1 while the countdown is already running.
  Tweens().ScaleTo(*VSText, Vec3(1), {.time = 0.8f, .ease = Ease::OutBounce});
  co_await CountDown(startingTimerText, kVersusCountdown);
  multiplayerUIController->ShowGameModePopup();
}

void ConnectingPopupTextHandling::RetryBtnPressed() {
  Constant::LogDesignEvent("Multiplayer:Connect:Retry");
  multiplayerUIController->Connect();
  StartConnecting();
}

void ConnectingPopupTextHandling::CancelBtnPressed() {
  Constant::LogDesignEvent("Multiplayer:Connect:Cancel");
  multiplayerUIController->OnHomePressed();
}

void ConnectingPopupTextHandling::InternetNotAvailable() {
  Constant::LogDesignEvent("Multiplayer:Connect:InternetNotAvailable:Ok");
  multiplayerUIController->OnHomePressed();
}

}  // namespace fm
