#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/network/network_view.h"
#include "platform/scene/system.h"

namespace fm {

class Transport;

/// This device's end of the room service. What the server or a peer says arrives at the beginning of a frame, and is
/// not trusted: what makes no sense is dropped and logged.
class RoomClient : public System {
 public:
  RoomClient();
  ~RoomClient() override;

  /// "host:port". With none, every attempt to connect fails.
  void SetServer(std::string address) { server_ = std::move(address); }
  /// Only clients of the same version meet. Once connected, it enters the lobby by itself.
  void Connect(std::string gameVersion);
  /// Raises `onRoomLeft` (when in a room) and `onDisconnected` at once. Without a connection it does nothing.
  void Disconnect();
  /// Drops the connection without a word to anyone, as when the process is killed.
  void Abandon();

  bool IsConnecting() const { return state_ == State::Connecting; }
  bool IsConnected() const { return state_ > State::Connecting; }
  bool IsInRoom() const { return state_ == State::InRoom; }
  /// The player who has been in the room longest.
  bool IsMaster() const { return IsInRoom() && master_ == player_; }
  int PlayerCount() const { return IsInRoom() ? playerCount_ : 0; }
  /// As of the last room list.
  int OpenRoomCount() const { return openRooms_; }

  // These two act only in the lobby.
  void JoinRandomRoom(int playerLimit);
  /// Should somebody have opened such a room in the meantime, this joins it, so that two who look at once meet.
  void CreateRoom(int playerLimit);
  /// Nobody else can see or join the room.
  void CloseRoom();

  /// Creates an object here and on every device of the room, later arrivals included, where it lasts until this device
  /// leaves. The template has a `NetworkView` on its root and is listed in a `NetworkTemplates` of the scene.
  SceneObject& Spawn(const Template& original, const Pose& pose);

  /// Takes one packet from the server.
  void Receive(std::span<const uint8_t> packet);
  void BeginFrame() override;
  void EndFrame() override;

  Signal<> onConnected;
  Signal<> onLobbyJoined;
  Signal<> onRoomListUpdated;
  Signal<> onJoinFailed;
  Signal<> onRoomJoined;
  Signal<> onPlayerEntered;
  /// After its objects have been marked for destruction.
  Signal<> onPlayerLeft;
  Signal<> onRoomLeft;
  /// The server never answered, or stopped answering. `onDisconnected` follows.
  Signal<> onConnectFailed;
  Signal<> onConnectionLost;
  Signal<> onDisconnected;

 private:
  friend class NetworkView;
  enum class State { Offline, Connecting, Greeting, InLobby, Joining, InRoom };

  void Register(NetworkView& view);
  NetworkView* FindView(uint32_t id) const;
  void Send(const wire::Message& message);
  void SendInRoom(const wire::Message& message);
  SceneObject& Create(const Template& original, uint32_t view, const Pose& pose);
  /// Of one player, or with 0 of all but this one.
  void RemoveObjectsOf(uint32_t player);
  void End(const Signal<>* cause);

  // Each returns false for a message that does not fit.
  bool Handle(const wire::RoomList& list);
  bool Handle(const wire::JoinFailed&);
  bool Handle(const wire::Joined& joined);
  bool Handle(const wire::PlayerEntered&);
  bool Handle(const wire::PlayerLeft& left);
  bool Handle(const wire::Spawn& spawn);
  bool Handle(const wire::Call& call);
  bool Handle(const wire::PoseUpdate& update);

  std::string server_;
  std::string gameVersion_;
  State state_ = State::Offline;
  std::shared_ptr<Transport> link_;
  /// The last connection, until what it still had to say has arrived.
  std::shared_ptr<Transport> closing_;
  std::vector<Ref<NetworkView>> views_;
  uint32_t player_ = 0;
  uint32_t master_ = 0;
  uint32_t spawned_ = 0;
  int playerCount_ = 0;
  int openRooms_ = 0;
};

inline RoomClient& RoomService() { return Use<RoomClient>(); }

}  // namespace fm
