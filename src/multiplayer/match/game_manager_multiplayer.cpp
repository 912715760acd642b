/*
 * Takes the online match from the found opponent to its result, through phases that the handlers
 * check before they act. StartGame gives this device its role, remote calls carry the traps and
 * the ending across, and ShowResult closes the match. A result comes in by MissionComplete, which
 * also tells the other device, or by remoteMissionComplete, when the other device tells this one.
 * Both turn away once the phase is Ended, so the first result that a device shows stands. A lost
 * connection or opponent goes through MissionComplete too, but is not sent on.
 */
#include "multiplayer/match/game_manager_multiplayer.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/avatar/look_camera_multiplayer.h"
#include "multiplayer/connection/common_methods.h"
#include "multiplayer/connection/match_event_handler.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "multiplayer/world/level_data_multiplayer.h"
#include "platform/base/text.h"
#include "platform/network/room_client.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

constexpr float kSettlingTime = 2;  // seconds

/// The endings that one device tells the other of.
bool IsSoundResult(MP_MODE winner, Mission_State state) {
  // Each state has one winner that fits it: Neighbor with Caught passes, Theif with Caught does
  // not. Left is not among them, because each device learns of a leaving from its own connection.
  return (winner == MP_MODE::Theif && state == Mission_State::Escaped) ||
         (winner == MP_MODE::Neighbor && state == Mission_State::Caught) ||
         (winner == MP_MODE::None && state == Mission_State::TimeUp);
}

void LogEnding(MP_MODE winner, Mission_State state, bool wasRematch) {
  const bool isBot = CentralVariables::isLocalMultiplayer;
  if (wasRematch) Constant::LogDesignEvent(isBot ? "Multiplayer:Bot:Rematch:End" : "Multiplayer:Rematch:End");
  if (state == Mission_State::TimeUp) {
    Constant::LogDesignEvent(isBot ? "Multiplayer:Bot:MatchDraw" : "Multiplayer:MatchDraw");
  } else {
    Constant::LogDesignEvent(
        fmt::format("Multiplayer:{}:{}:{}", isBot ? "BotMatchEnd" : "MatchEnd", NameOf(winner), NameOf(state)));
  }
}

void StopRunningSound() {
  if (SoundManager::instance) SoundManager::instance->StopSound(SoundEfect::RUNNING);
}

}  // namespace

REGISTER_COMPONENT(GameManagerMultiplayer);

void GameManagerMultiplayer::Describe(Type<GameManagerMultiplayer>& type) {
  using Self = GameManagerMultiplayer;
  type.Field("intrudor", &Self::intrudor).Required();
  type.Field("neighbor", &Self::neighbor).Required();
  type.Field("Bot", &Self::Bot).Required();
  type.Field("BotClone", &Self::BotClone);
  type.Field("spawnPointIntruder", &Self::spawnPointIntruder);
  type.Field("spawnPointNeighbor", &Self::spawnPointNeighbor);
  type.Field("stickControls", &Self::stickControls).Required();
  type.Field("trapsParent", &Self::trapsParent).Required();
  type.Field("mtraps", &Self::mtraps);
  type.Field("exitColliders", &Self::exitColliders).Required();
  type.Field("mUIControllerMultiplayer", &Self::mUIControllerMultiplayer).Required();
  type.Field("mLevelDataMultiplayer", &Self::mLevelDataMultiplayer).Required();
  type.Field("myCam", &Self::myCam).Required();
  type.Field("isLevelRematch", &Self::isLevelRematch);
  type.Field("phase", &Self::phase_);
}

void GameManagerMultiplayer::OnCreated() {
  Instance = this;
  CentralVariables::GAME_MODE = MP_MODE::None;
  view_ = Object().Get<NetworkView>();
  view_->Accept("SpawnTrapsRemote", this, &GameManagerMultiplayer::SpawnTrapsRemote);
  view_->Accept("remoteMissionComplete", this, &GameManagerMultiplayer::remoteMissionComplete);
  view_->Accept("ReplayConfirmationPopup", this, &GameManagerMultiplayer::ReplayConfirmationPopup);
  view_->Accept("IsRematch", this, &GameManagerMultiplayer::IsRematch);
}

void GameManagerMultiplayer::OnEnabled() {
  MatchEventHandler::startGame.Add(this, &GameManagerMultiplayer::StartGame);
  MatchEventHandler::OpponentLeft.Add(this, &GameManagerMultiplayer::OnOpponentLeft);
  MatchEventHandler::ConnectionDisconnected.Add(this, &GameManagerMultiplayer::OnLocalClientDisconnect);
}

void GameManagerMultiplayer::OnDisabled() {
  // The signals are static and outlast this component, so its handlers must not stay in them.
  MatchEventHandler::startGame.RemoveAll(this);
  MatchEventHandler::OpponentLeft.RemoveAll(this);
  MatchEventHandler::ConnectionDisconnected.RemoveAll(this);
}

void GameManagerMultiplayer::OnAppPaused(bool paused) {
  Constant::LogDesignEvent(fmt::format("Multiplayer:{}:RealGameplay:{}",
                                       paused ? "ApplicationPause" : "ApplicationResume", CommonMethods::RoleName()));
}

void GameManagerMultiplayer::StartGame(bool isLocal) {
  // If the signal is raised again for the same match, the phase has moved on and the roles stay as
  // first given.
  if (phase_ != Phase::Searching) return;
  phase_ = Phase::Starting;
  // Set before anything can be sent, since Call_RPC reads it to keep a bot match quiet.
  CentralVariables::isLocalMultiplayer = isLocal;
  Constant::LogDesignEvent(isLocal ? "Multiplayer:Connect:BotFound" : "Multiplayer:Connect:MatchFound");
  // The bot can only be the teacher.
  if (isLocal || RoomService().IsMaster()) {
    // The device that opened the room plays the intruder, the one that joined it the teacher; both
    // work this out from IsMaster, without a message.
    TheifMode();
  } else {
    NeighborMode();
  }
  mUIControllerMultiplayer->MatchFound();
}

void GameManagerMultiplayer::TheifMode() {
  Log::Write("Playing the intruder");
  CentralVariables::GAME_MODE = MP_MODE::Theif;
}

void GameManagerMultiplayer::NeighborMode() {
  Log::Write("Playing the teacher");
  CentralVariables::GAME_MODE = MP_MODE::Neighbor;
}

void GameManagerMultiplayer::SpawnTraps(const std::vector<bool>& traplist) {
  std::string chosen;
  for (size_t i = 0; i < mtraps.size(); ++i) {
    // A traplist shorter than mtraps makes at throw; further entries are ignored. For three traps,
    // {true, false, true} is sent as 0,2.
    mtraps[i]->SetActive(traplist.at(i));
    if (traplist[i]) chosen += fmt::format("{}{}", chosen.empty() ? "" : ",", i);
  }
  if (!chosen.empty()) CommonMethods::Call_RPC(*view_, "SpawnTrapsRemote", RemoteCallTarget::Others, {chosen});
}

void GameManagerMultiplayer::SpawnTrapsRemote(const std::string& traps) {
  if (CentralVariables::GAME_MODE != MP_MODE::Theif) return;
  const std::vector<std::string_view> chosen = Split(traps, ',');
  std::string laid;
  for (size_t i = 0; i < mtraps.size(); ++i) {
    // Numbers are compared as whole texts, so 10,2 lays traps 10 and 2 but not 0 or 1, and a
    // number past the end matches nothing. Traps not named are switched off, so a later call
    // replaces an earlier one.
    mtraps[i]->SetActive(std::ranges::count(chosen, std::to_string(i)) > 0);
    if (mtraps[i]->IsActiveSelf()) laid += fmt::format(" {}", i);
  }
  Log::Write("Traps:" + laid);
}

void GameManagerMultiplayer::PlayerHitTrap() {
  if (mControlsAdapter) mControlsAdapter->PlayerStuckInTrap();
}

void GameManagerMultiplayer::DisableControls() {
  if (!mControlsAdapter) return;
  // Only a match in play is halted, so ShowResult has to call this before it moves the phase to
  // Ended.
  if (phase_ == Phase::Playing) mControlsAdapter->Halt();
  mControlsAdapter->DisablePlayerControls = true;
  stickControls->SetActive(false);
  if (Camera* inset = mUIControllerMultiplayer->OpponentCamera()) inset->SetEnabled(false);
}

void GameManagerMultiplayer::enableControls() {
  if (!mControlsAdapter) return;
  mControlsAdapter->DisablePlayerControls = false;
  stickControls->SetActive(true);
}

bool GameManagerMultiplayer::CanCatch() const {
  // Launched at 40 seconds, the match allows no catch until the clock is past 42, so a touch in
  // the first moments decides nothing.
  return phase_ == Phase::Playing && Clock().Time() > launchTime_ + kSettlingTime;
}

void GameManagerMultiplayer::MissionComplete(MP_MODE pWinner, Mission_State missionState) {
  StopRunningSound();
  // Before the launch only a leaving counts; anything else is late news of the match before.
  if (phase_ != Phase::Playing && (phase_ != Phase::Starting || missionState != Mission_State::Left)) return;
  LogEnding(pWinner, missionState, isLevelRematch);
  // Sets the phase to Ended before the call goes out, so that a copy coming back here is dropped
  // by remoteMissionComplete.
  ShowResult(pWinner, missionState);
  if (missionState == Mission_State::Left) return;
  CommonMethods::Call_RPC(*view_, "remoteMissionComplete", RemoteCallTarget::AllRelayed,
                          {static_cast<int>(pWinner), static_cast<int>(missionState)});
}

void GameManagerMultiplayer::remoteMissionComplete(MP_MODE pWinner, Mission_State pMissionState) {
  if (phase_ != Phase::Playing) return;
  // The values come from another device, so a pair that does not fit is refused before it can
  // reach the screens.
  if (!IsSoundResult(pWinner, pMissionState)) return Log::Write("Dropped a result that no match can have");
  StopRunningSound();
  ShowResult(pWinner, pMissionState);
}

void GameManagerMultiplayer::ShowResult(MP_MODE winner, Mission_State state) {
  DisableControls();
  phase_ = Phase::Ended;
  // Cleared in both directions, so that an invitation from before does not carry over into this
  // result.
  sent_ = received_ = Invitation::None;
  CentralVariables::Curr_Mission_State = state;
  if (mControlsAdapter) mControlsAdapter->SetLooking(false);
  mUIControllerMultiplayer->LevelWinLose(winner, state);
}

void GameManagerMultiplayer::OnOpponentLeft() {
  if (CentralVariables::isLocalMultiplayer) return;
  WithdrawInvitation();
  MissionComplete(CentralVariables::GAME_MODE, Mission_State::Left);
}

void GameManagerMultiplayer::OnLocalClientDisconnect() {
  if (CentralVariables::isLocalMultiplayer) return;
  WithdrawInvitation();
  const bool isTeacher = CentralVariables::GAME_MODE == MP_MODE::Neighbor;
  // The one who drops out loses, so the other role is named. With no role yet this gives Neighbor,
  // but the phase is then still Searching and MissionComplete drops it.
  MissionComplete(isTeacher ? MP_MODE::Theif : MP_MODE::Neighbor, Mission_State::Left);
}

}  // namespace fm
