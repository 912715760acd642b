/*
 * Drives the connection to the room server as a state machine, from Offline through greeting and
 * lobby into a room. BeginFrame polls the link and passes each packet to Receive, which decodes it
 * and picks the Handle overload for its kind. A handler first checks that the message fits the
 * present state, then updates the fields, and raises its signals after that. Outgoing messages go
 * through Send, and EndFrame flushes them. The views_ list leads from the ids in messages to scene
 * objects.
 */
#include "platform/network/room_client.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/network/transport.h"
#include "platform/scene/scene_manager.h"

namespace fm {
namespace {

constexpr size_t kMostViews = 64;

bool IsAllowed(const Template& original) {
  return std::ranges::any_of(Scenes().FindAll<NetworkTemplates>(), [&](const NetworkTemplates* allowed) {
    return std::ranges::find(allowed->templates, original) != allowed->templates.end();
  });
}

}  // namespace

RoomClient::RoomClient() = default;

RoomClient::~RoomClient() {
  for (Transport* transport : {link_.get(), closing_.get()}) {
    if (transport) transport->CloseAllNow();
  }
}

void RoomClient::Connect(std::string gameVersion) {
  if (state_ != State::Offline) return;
  state_ = State::Connecting;
  gameVersion_ = std::move(gameVersion);
  // Without a link the state stays Connecting, and the next BeginFrame ends it with
  // onConnectFailed, so a failure raises no signal from inside Connect.
  if (!server_.empty()) link_ = Transport::ForClients();
  if (link_ && !link_->Connect(server_)) link_.reset();
}

void RoomClient::Disconnect() {
  if (IsConnected() && link_) {
    if (closing_) closing_->CloseAllNow();
    // A second owner keeps the Transport alive when End resets link_, so that BeginFrame can go on
    // polling it until the goodbye is through.
    closing_ = link_;
    closing_->Close(0);
  }
  if (state_ != State::Offline) End(nullptr);
}

void RoomClient::Abandon() {
  state_ = State::Offline;
  link_ = closing_ = nullptr;
}

void RoomClient::End(const Signal<>* cause) {
  const bool wasInRoom = IsInRoom();
  // Set before any signal, so that a listener can already Connect again; whether there was a room
  // has to be read first.
  state_ = State::Offline;
  link_.reset();
  if (wasInRoom) {
    RemoveObjectsOf(0);
    onRoomLeft.Raise();
  }
  if (cause) cause->Raise();
  onDisconnected.Raise();
}

void RoomClient::Send(const wire::Message& message) {
  if (link_) link_->Send(0, wire::Encode(message), wire::IsReliable(message));
}

void RoomClient::SendInRoom(const wire::Message& message) {
  if (IsInRoom()) Send(message);
}

void RoomClient::JoinRandomRoom(int playerLimit) {
  if (state_ != State::InLobby) return;
  state_ = State::Joining;
  Send(wire::JoinRandomRoom{static_cast<uint8_t>(playerLimit)});
}

void RoomClient::CreateRoom(int playerLimit) {
  if (state_ != State::InLobby) return;
  state_ = State::Joining;
  Send(wire::CreateRoom{static_cast<uint8_t>(playerLimit)});
}

void RoomClient::CloseRoom() { SendInRoom(wire::CloseRoom{}); }

void RoomClient::Register(NetworkView& view) {
  // Sweeps out views that are gone, and an earlier entry of this one, so that each is listed once.
  std::erase_if(views_, [&](const NetworkView* known) { return !known || known == &view; });
  views_.emplace_back(&view);
}

NetworkView* RoomClient::FindView(uint32_t id) const {
  const auto found = std::ranges::find_if(
      views_, [id](const NetworkView* view) { return view && id != 0 && static_cast<uint32_t>(view->id) == id; });
  return found == views_.end() ? nullptr : found->Get();
}

SceneObject& RoomClient::Create(const Template& original, uint32_t view, const Pose& pose) {
  // Spawned asleep, so that the id is in place before the object becomes active.
  SceneObject& object = Scenes().Spawn(original, {.pose = pose, .wake = false});
  Ref(object.Get<NetworkView>())->id = static_cast<int>(view);
  object.SetActive(true);
  return object;
}

SceneObject& RoomClient::Spawn(const Template& original, const Pose& pose) {
  if (!IsInRoom()) return Create(original, 0, pose);
  // If kViewsPerPlayer were 1000, player 3 would number its objects 3001, 3002 and so on. The
  // remainder makes the count wrap instead of running into the range of player 4.
  const uint32_t view = player_ * wire::kViewsPerPlayer + ++spawned_ % wire::kViewsPerPlayer;
  Send(wire::Spawn{view, original.name, pose});
  return Create(original, view, pose);
}

void RoomClient::RemoveObjectsOf(uint32_t player) {
  for (NetworkView* view : views_) {
    const uint32_t owner = view ? wire::OwnerOf(view->id) : 0;
    if (owner != 0 && owner != player_ && (player == 0 || owner == player)) view->Object().Destroy();
  }
}

void RoomClient::BeginFrame() {
  // Comes before the check for Offline, since that is the state Disconnect leaves behind. The
  // local copy keeps the Transport alive while its own callback resets closing_; packets that
  // still arrive are ignored.
  if (const std::shared_ptr<Transport> closing = closing_) {
    closing->Poll({[](auto) {}, [](auto, auto) {}, [this](auto) { closing_.reset(); }});
  }
  if (state_ == State::Offline) return;
  // Held here, since a listener may disconnect; what is left of this link is then ignored.
  const std::shared_ptr<Transport> link = link_;
  if (!link) return End(&onConnectFailed);
  link->Poll({.connected =
                  [&](auto) {
                    state_ = State::Greeting;
                    Send(wire::Hello{gameVersion_});
                    onConnected.Raise();
                  },
              .received =
                  [&](auto, std::span<const uint8_t> packet) {
                    if (link == link_) Receive(packet);
                  },
              .disconnected =
                  [&](auto) {
                    // The argument is evaluated before End sets the state to Offline, so it still
                    // tells a lost connection from a failed attempt.
                    if (link == link_) End(IsConnected() ? &onConnectionLost : &onConnectFailed);
                  }});
}

void RoomClient::EndFrame() {
  if (link_) link_->Flush();
}

void RoomClient::Receive(std::span<const uint8_t> packet) {
  const std::optional<wire::Message> message = wire::Decode(packet);
  const auto handle = [this](const auto& kind) {
    // A kind without a Handle overload, such as Hello, which only clients send, counts as refused
    // and is logged.
    if constexpr (requires { this->Handle(kind); }) return Handle(kind);
    return false;
  };
  if (!message || !std::visit(handle, *message)) {
    const auto* call = message ? std::get_if<wire::Call>(&*message) : nullptr;
    Log::Write(call ? fmt::format("Dropped the remote call '{}' to view {}", call->name, call->view)
                    : "Dropped a packet from the room server");
  }
}

bool RoomClient::Handle(const wire::RoomList& list) {
  if (!IsConnected() || IsInRoom()) return false;
  openRooms_ = static_cast<int>(std::min<uint32_t>(list.openRooms, INT32_MAX));
  if (state_ == State::Greeting) {
    state_ = State::InLobby;
    onLobbyJoined.Raise();
  }
  // Checked anew, since a listener of onLobbyJoined may have asked for a room already, which makes
  // the state Joining.
  if (state_ == State::InLobby) onRoomListUpdated.Raise();
  return true;
}

bool RoomClient::Handle(const wire::JoinFailed&) {
  if (state_ != State::Joining) return false;
  state_ = State::InLobby;
  onJoinFailed.Raise();
  return true;
}

bool RoomClient::Handle(const wire::Joined& joined) {
  // The limit on the player number keeps every id in its range within an int. With 1000 views a
  // player, the highest number is 2147482 and its last id 2147482999.
  const bool sound = joined.player > 0 && joined.player < INT32_MAX / wire::kViewsPerPlayer && joined.playerCount > 0 &&
                     joined.playerCount <= wire::kMostPlayers;
  if (state_ != State::Joining || !sound) return false;
  state_ = State::InRoom;
  player_ = joined.player;
  playerCount_ = joined.playerCount;
  // With others present the master is not known yet. 0 matches no player, so IsMaster stays false
  // until a PlayerLeft names one.
  master_ = playerCount_ == 1 ? player_ : 0;
  spawned_ = 0;
  onRoomJoined.Raise();
  return true;
}

bool RoomClient::Handle(const wire::PlayerEntered&) {
  if (!IsInRoom() || playerCount_ == wire::kMostPlayers) return false;
  ++playerCount_;
  onPlayerEntered.Raise();
  return true;
}

bool RoomClient::Handle(const wire::PlayerLeft& left) {
  // PlayerCount is 0 outside a room, so this one test covers both that and being alone.
  if (PlayerCount() < 2 || left.player == 0 || left.player == player_) return false;
  --playerCount_;
  master_ = left.master;
  RemoveObjectsOf(left.player);
  onPlayerLeft.Raise();
  return true;
}

bool RoomClient::Handle(const wire::Spawn& spawn) {
  const uint32_t owner = wire::OwnerOf(spawn.view);
  const Template original(spawn.templateName);
  // A peer may not claim an id of the scene (owner 0), one of this device's own, or one in use,
  // and the id has to fit the int in NetworkView.
  const bool isNew = owner != 0 && owner != player_ && spawn.view <= INT32_MAX && !FindView(spawn.view);
  if (!IsInRoom() || !isNew || views_.size() >= kMostViews || !IsAllowed(original)) return false;
  Create(original, spawn.view, spawn.pose);
  return true;
}

bool RoomClient::Handle(const wire::Call& call) {
  NetworkView* view = FindView(call.view);
  return IsInRoom() && view && view->Receive(call);
}

bool RoomClient::Handle(const wire::PoseUpdate& update) {
  NetworkView* view = FindView(update.view);
  if (!view) return true;  // a pose can overtake its object's creation
  if (!IsInRoom() || !view->syncsPose || view->IsMine()) return false;
  view->Receive(update);
  return true;
}

}  // namespace fm
