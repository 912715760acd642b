#include "multiplayer/ending/level_complete_fail_multiplayer.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"
#include "platform/services/connectivity.h"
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
  Screens().Caution->SetActive(false);
  forIntruder->SetActive(CentralVariables::GAME_MODE == MP_MODE::Theif);
  forTeacher->SetActive(CentralVariables::GAME_MODE != MP_MODE::Theif);
  RematchBtn->SetActive(true);
  disabledFormRematchBtn->SetActive(false);
  SendingInviteText->SetActive(false);
  runningOut_ = Start(RunOut());
}

// The next result must get its whole time.
void LevelCompleteFailMultiplayer::OnDisabled() { StopRoutine(runningOut_); }

// Game time, held while the player is short of coins: choosing and watching the video for them takes no part of it.
Routine LevelCompleteFailMultiplayer::RunOut() {
  for (float left = disableTimer; left > 0; co_await NextFrame()) {
    if (!Screens().NotEnoughCoins->IsActive()) left -= Clock().Delta();
    Filler->SetLocalScale({kFullBar.x * std::max(left, 0.0f) / std::max(disableTimer, 1e-3f), 1, 1});
  }
  RematchBtn->SetActive(false);
  disabledFormRematchBtn->SetActive(true);
}

void LevelCompleteFailMultiplayer::OnRematchPressed() {
  const bool isBot = CentralVariables::isLocalMultiplayer;
  Constant::LogDesignEvent(isBot ? "Multiplayer:Bot:Rematch:Tap" : "Multiplayer:Rematch:Tap");
  if (PreferenceManager::currentBalance() < Constant::MultiplayerFees) {
    Constant::LogDesignEvent("Multiplayer:Rematch:NotEnoughCoins");
    return Screens().NotEnoughCoins->SetActive(true);
  }
  if (!isBot) Constant::LogDesignEvent("Multiplayer:Rematch:SendingInvite");
  StopRoutine(runningOut_);
  RematchBtn->SetActive(false);
  SendingInviteText->SetActive(!isBot);
  Start(ProbeInternetTwice([this](bool online) { OnInternetChecked(online); }));
}

void LevelCompleteFailMultiplayer::OnInternetChecked(bool online) {
  if (online) return GameManagerMultiplayer::Instance->ReplayClicked();
  SendingInviteText->SetActive(false);
  errorText->text = "Internet Not Available";
  ErrorPanel->SetActive(true);
}

}  // namespace fm
