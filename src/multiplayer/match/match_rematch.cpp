/*
 * Takes two devices from a finished match into a paid rematch. ReplayClicked opens the popup on
 * the other device by remote call, and the answer comes back through IsRematch; on a yes, each
 * side runs startRematch for itself and pays its own fee. sent_ and received_ go from None to Open
 * to Closed, and the checks on them drop repeated or untimely calls. Against the bot nothing is
 * asked, and the click goes straight to the accepting path.
 */
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/connection/common_methods.h"
#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "multiplayer/world/level_data_multiplayer.h"
#include "platform/platform.h"
#include "platform/ui/button.h"

namespace fm {
namespace {

constexpr float kAnswerPatience = 15;  // seconds

}  // namespace

void GameManagerMultiplayer::ReplayClicked() {
  if (phase_ != Phase::Ended || sent_ != Invitation::None) return;
  if (CentralVariables::isLocalMultiplayer) return InvitePopupOkPressed();
  sent_ = Invitation::Open;
  CommonMethods::Call_RPC(*view_, "ReplayConfirmationPopup", RemoteCallTarget::Others);
  Schedule(&GameManagerMultiplayer::WaitForResponse, kAnswerPatience);
}

// Runs when the 15 seconds pass without an answer, and also at once on a refusal, so both show the
// same popup.
void GameManagerMultiplayer::WaitForResponse() {
  sent_ = Invitation::Closed;
  mUIControllerMultiplayer->ShowResponsePopup();
}

void GameManagerMultiplayer::ReplayConfirmationPopup() {
  if (phase_ != Phase::Ended || received_ != Invitation::None) return Log::Write("Dropped an untimely invitation");
  received_ = Invitation::Open;
  Constant::LogDesignEvent("Multiplayer:Rematch:InviteReceived");
  mUIControllerMultiplayer->ShowReplayConfirmationPopup();
}

// Nobody must pay for a rematch with an opponent who has gone.
void GameManagerMultiplayer::WithdrawInvitation() {
  received_ = Invitation::Closed;
  mUIControllerMultiplayer->ReplayConfirmationPopup->SetActive(false);
}

void GameManagerMultiplayer::InvitePopupOkPressed() {
  if (phase_ != Phase::Ended || (!CentralVariables::isLocalMultiplayer && received_ != Invitation::Open)) return;
  // Closed before the answer is sent, so that a second press in an online match stops at the check
  // above.
  WithdrawInvitation();
  // A balance equal to the fee is enough. If it falls short, the other side receives a plain no.
  const bool canPay = PreferenceManager::currentBalance() >= Constant::MultiplayerFees;
  if (!canPay) {
    Constant::LogDesignEvent("Multiplayer:Rematch:Declined:NotEnoughCoins");
  } else if (!CentralVariables::isLocalMultiplayer) {
    Constant::LogDesignEvent("Multiplayer:Rematch:Accepted");
  }
  CommonMethods::Call_RPC(*view_, "IsRematch", RemoteCallTarget::Others, {canPay});
  if (canPay) return startRematch();
  mUIControllerMultiplayer->NotEnoughCoins->SetActive(true);
}

void GameManagerMultiplayer::InvitePopupCancelPressed() {
  Constant::LogDesignEvent("Multiplayer:Rematch:Declined");
  // The refusal has to go out before HangUp drops the connection.
  CommonMethods::Call_RPC(*view_, "IsRematch", RemoteCallTarget::Others, {false});
  HangUp();
  mUIControllerMultiplayer->OnHomePressed();
}

void GameManagerMultiplayer::IsRematch(bool response) {
  if (sent_ != Invitation::Open) return Log::Write("Dropped an answer to no invitation");
  Constant::LogDesignEvent(response ? "Multiplayer:Rematch:InviteResponse:Yes"
                                    : "Multiplayer:Rematch:InviteResponse:No");
  if (response) return startRematch();
  RematchDeclined();
}

void GameManagerMultiplayer::RematchDeclined() {
  // The pending call is cancelled first, or the popup would be shown a second time when the 15
  // seconds are up.
  CancelCall(&GameManagerMultiplayer::WaitForResponse);
  WaitForResponse();
  HangUp();
}

void GameManagerMultiplayer::HangUp() {
  DisableControls();
  MatchConnectionManager::instance->DisableConnection();
}

void GameManagerMultiplayer::startRematch() {
  // Two invitations may have crossed; this settles both.
  sent_ = received_ = Invitation::Closed;
  // Left pending, this would open the response popup during the new launch or match.
  CancelCall(&GameManagerMultiplayer::WaitForResponse);
  phase_ = Phase::Starting;
  isLevelRematch = true;
  Constant::LogDesignEvent(CentralVariables::isLocalMultiplayer ? "Multiplayer:Bot:Rematch:Start"
                                                                : "Multiplayer:Rematch:Start");
  PreferenceManager::AddCoins(-Constant::MultiplayerFees);
  exitColliders->SetActive(false);
  mLevelDataMultiplayer->RestoreGiftBoxes();
  mUIControllerMultiplayer->RematchAccepted();
  mUIControllerMultiplayer->DoorOpenCloseButton->onClick.Clear();
  // The countdown of this popup ends in launchControls, which finds the avatar in place and reuses
  // it.
  mUIControllerMultiplayer->ShowGameModePopup();
}

}  // namespace fm
