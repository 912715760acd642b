/*
 * Drives the room service through its callbacks and passes the outcome on as signals. Connect only
 * starts the connection; from there the room list leads to AnyQuickMatch, which joins or creates a
 * room, and a room with enough players is closed and starts the match. The opponent's leaving and
 * this device's own raise different signals, so that the match can tell a win from a loss. The
 * internet probe runs beside all this and holds nothing up.
 */
#include "multiplayer/connection/match_connection_manager.h"

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "multiplayer/connection/match_event_handler.h"
#include "platform/network/room_client.h"
#include "platform/platform.h"
#include "platform/services/connectivity.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

using Status = MatchEventHandler::CallBacks;

void Report(const char* status) { MatchEventHandler::myCallback.Raise(status); }

}  // namespace

REGISTER_COMPONENT(MatchConnectionManager);

void MatchConnectionManager::Describe(Type<MatchConnectionManager>& type) {
  type.Order(-950);  // it sets the game type, which the scene's other components read as they wake
  type.Field("isInternetAvailable", &MatchConnectionManager::isInternetAvailable);
  type.Field("errorMessage", &MatchConnectionManager::errorMessage);
  type.Field("errorText", &MatchConnectionManager::errorText);
}

void MatchConnectionManager::OnCreated() {
  // A second manager removes itself before Listen, so that the service's reports are not handled
  // twice.
  if (instance) return Object().Destroy();
  instance = this;
  if (!Object().Parent()) Object().KeepAcrossScenes();
  Listen();
}

void MatchConnectionManager::OnEnabled() {
  CentralVariables::GAME_TYPE = gType::multi;
  // A connection still open from before is dropped here, so that the search begins from none.
  DisableConnection();
}

void MatchConnectionManager::Listen() {
  RoomClient& service = RoomService();
  service.onConnected.Add(this, [] { Report(Status::WaitingForRoom); });
  service.onLobbyJoined.Add(this, &MatchConnectionManager::Connect);
  service.onRoomListUpdated.Add(this, [this] {
    if (CentralVariables::MULTIPLAYER_TYPE == MP_TYPE::QuickMatch) AnyQuickMatch();
  });
  // The room may have filled or closed since the list came, so a failed join ends in a room of
  // this device's own.
  service.onJoinFailed.Add(this, [] { RoomService().CreateRoom(CentralVariables::MaxPlayers); });
  service.onRoomJoined.Add(this, &MatchConnectionManager::OnRoomJoined);
  service.onPlayerEntered.Add(this, &MatchConnectionManager::OnOpponentConnected);
  service.onPlayerLeft.Add(this, &MatchConnectionManager::OnOpponentDisconnected);
  service.onRoomLeft.Add(this, [] { MatchEventHandler::ConnectionDisconnected.Raise(); });
  service.onConnectFailed.Add(this, [] { Log::Write("The room server does not answer"); });
  service.onConnectionLost.Add(this, [this] { ShowErrorMessage("Network Failure, Please Check Your Internet."); });
  service.onDisconnected.Add(this, [] { Report(Status::Disconnected); });
}

void MatchConnectionManager::Connect() {
  // The probe answers through its callback; the lines below neither wait for it nor look at its
  // result.
  InternetConnectionDoubleCheck();
  if (CentralVariables::GAME_TYPE != gType::multi || RoomService().IsConnected()) return;
  Log::Write("Connecting to the room server");
  RoomService().Connect(kGameVersion);
  Report(Status::Connecting);
}

void MatchConnectionManager::AnyQuickMatch() {
  if (RoomService().OpenRoomCount() > 0) {
    RoomService().JoinRandomRoom(CentralVariables::MaxPlayers);
    Constant::LogDesignEvent("Multiplayer:Connect:JoinRoom");
  } else {
    RoomService().CreateRoom(CentralVariables::MaxPlayers);
    Constant::LogDesignEvent("Multiplayer:Connect:CreateRoom");
  }
}

void MatchConnectionManager::CloseRoom() { RoomService().CloseRoom(); }
void MatchConnectionManager::DisableConnection() { RoomService().Disconnect(); }

void MatchConnectionManager::StartIfRoomIsFull() {
  // Both sides come through here: the one who joins by OnRoomJoined, the one who waits by
  // OnOpponentConnected.
  if (RoomService().PlayerCount() < CentralVariables::MinPlayers) return;
  // Closed before the start is announced, so that no further player can enter a running match.
  CloseRoom();
  MatchEventHandler::startGame.Raise(false);
}

void MatchConnectionManager::OnRoomJoined() {
  StartIfRoomIsFull();
  Report(Status::RoomJoined);
  MatchEventHandler::master.Raise(RoomService().IsMaster());
}

void MatchConnectionManager::OnOpponentConnected() {
  Report(Status::OpponentFound);
  StartIfRoomIsFull();
}

void MatchConnectionManager::OnOpponentDisconnected() {
  Report(Status::OpponentDisconneted);
  MatchEventHandler::OpponentLeft.Raise();
}

void MatchConnectionManager::InternetConnectionDoubleCheck() {
  Start(ProbeInternetTwice([this](bool online) {
    isInternetAvailable = online;
    if (online) return;
    Report(Status::NetworkIssue);
    ShowErrorMessage("Internet Not Available");
  }));
}

void MatchConnectionManager::ShowErrorMessage(const std::string& message) {
  errorMessage = message;
  if (errorText) errorText->text = message;
}

void MatchConnectionManager::OnAppPaused(bool paused) {
  const bool isInMatch = CentralVariables::GAME_TYPE == gType::multi &&
                         CentralVariables::MULTIPLAYER_TYPE != MP_TYPE::None &&
                         Scenes().ActiveScene() != Constant::SCENE::MAIN_MENU;
  // Checked on the return to the app, since the connection may have dropped while it was in the
  // background.
  if (!paused && isInMatch && !RoomService().IsConnected()) ShowErrorMessage("Network Failure");
}

}  // namespace fm
