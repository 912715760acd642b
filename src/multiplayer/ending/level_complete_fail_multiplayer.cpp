/*
 * Runs the rematch offer as a shrinking bar and a delayed call of the same length. OnEnabled
 * starts both, and when the call comes it swaps the button for its disabled double. A tap first
 * checks the balance, then stops the call and probes the internet; only an online answer passes
 * the request to the match. OnDisabled puts the buttons and the bar back for the next showing.
 */
#include "multiplayer/ending/level_complete_fail_multiplayer.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"
#include "platform/services/connectivity.h"
#include "platform/timing/tweens.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

const Vec3 kFullBar{3.1f, 1, 1};

MultiplayerUIController& Screens() { return *GameManagerMultiplayer::Instance->mUIControllerMultiplayer; }

}  // namespace

REGISTER_COMPONENT(LevelCompleteFailMultiplayer);

void LevelCompleteFailMultiplayer::Describe(Type<LevelCompleteFailMultiplayer>& type) {
  using Self = LevelCompleteFailMultiplayer;
  type.Field("RematchBtn", &Self::RematchBtn).Required();
  type.Field("disabledFormRematchBtn", &Self::disabledFormRematchBtn).Required();
  type.Field("SendingInviteText", &Self::SendingInviteText).Required();
  type.Field("Filler", &Self::Filler).Required();
  type.Field("disableTimer", &Self::disableTimer).AtLeast(0);
  type.Field("ErrorPanel", &Self::ErrorPanel).Required();
  type.Field("errorText", &Self::errorText).Required();
  type.Field("forIntruder", &Self::forIntruder).Required();
  type.Field("forTeacher", &Self::forTeacher).Required();
  type.Action("OnRematchPressed", &Self::OnRematchPressed);
}

void LevelCompleteFailMultiplayer::OnEnabled() {
  Screens().Cinematic->SetActive(false);
  disabledFormRematchBtn->SetActive(false);
  Filler->SetLocalScale(kFullBar);
  RematchBtn->SetActive(true);
  Screens().Caution->SetActive(false);
  forIntruder->SetActive(CentralVariables::GAME_MODE == MP_MODE::Theif);
  // Any mode but Theif counts as the teacher, so exactly one of the two is shown.
  forTeacher->SetActive(CentralVariables::GAME_MODE != MP_MODE::Theif);
  // Linear and as long as the call below, so that the bar empties as the offer ends: with 20
  // seconds, its scale is 1.55 after 10.
  Tweens().ScaleTo(*Filler, {0, 1, 1}, {.time = disableTimer, .ease = Ease::Linear, .local = true});
  // One left from an offer that a rematch cut short would end this one early.
  CancelCall(&LevelCompleteFailMultiplayer::DisableRematchBtn);
  Schedule(&LevelCompleteFailMultiplayer::DisableRematchBtn, disableTimer);
}

void LevelCompleteFailMultiplayer::OnDisabled() {
  Filler->SetLocalScale(kFullBar);
  SendingInviteText->SetActive(false);
  disabledFormRematchBtn->SetActive(false);
  RematchBtn->SetActive(true);
}

// In its place, since the live one would still take its key under it.
void LevelCompleteFailMultiplayer::DisableRematchBtn() {
  disabledFormRematchBtn->SetActive(true);
  RematchBtn->SetActive(false);
}

void LevelCompleteFailMultiplayer::OnRematchPressed() {
  const bool isBot = CentralVariables::isLocalMultiplayer;
  Constant::LogDesignEvent(isBot ? "Multiplayer:Bot:Rematch:Tap" : "Multiplayer:Rematch:Tap");
  // A balance equal to the fee is enough. Too little returns before the call is cancelled, so the
  // offer keeps running behind the message.
  if (PreferenceManager::currentBalance() < Constant::MultiplayerFees) {
    Constant::LogDesignEvent("Multiplayer:Rematch:NotEnoughCoins");
    return Screens().NotEnoughCoins->SetActive(true);
  }
  if (!isBot) Constant::LogDesignEvent("Multiplayer:Rematch:SendingInvite");
  // Otherwise the disabled button would appear beside the invitation's text once the time is up.
  CancelCall(&LevelCompleteFailMultiplayer::DisableRematchBtn);
  Filler->SetLocalScale(kFullBar);  // and its tween goes on
  RematchBtn->SetActive(false);
  disabledFormRematchBtn->SetActive(false);
  // The bot gets no invitation to wait for, so the text is left out.
  SendingInviteText->SetActive(!isBot);
  // Last, since an answer that is there already comes at once.
  Start(ProbeInternetTwice([this](bool online) { OnInternetChecked(online); }));
}

void LevelCompleteFailMultiplayer::OnInternetChecked(bool online) {
  if (online) return GameManagerMultiplayer::Instance->ReplayClicked();
  // Nothing was sent, so the text about the invitation goes before the error appears.
  SendingInviteText->SetActive(false);
  errorText->text = "Internet Not Available";
  ErrorPanel->SetActive(true);
}

}  // namespace fm
