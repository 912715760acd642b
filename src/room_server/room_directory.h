#pragma once

#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/network/messages.h"
#include "platform/network/transport.h"

namespace fm {

/// The room server's rules, apart from its socket: lobbies by game version, rooms, and relaying within a room.
/// No peer is trusted. Times are seconds on any steady clock.
class RoomDirectory {
 public:
  using Peer = Transport::Peer;

  struct Outlets {
    std::function<void(Peer, std::span<const uint8_t>, bool reliable)> send;
    std::function<void(Peer)> close;
    std::function<void(const std::string&)> log;
  };

  /// A client that has said hello and then waits that long in the lobby, saying nothing, is let go.
  RoomDirectory(Outlets outlets, double lobbySeconds) : outlets_(std::move(outlets)), lobbySeconds_(lobbySeconds) {}

  void Connect(Peer peer, double now);
  void Receive(Peer peer, std::span<const uint8_t> packet, double now);
  void Disconnect(Peer peer);
  /// About once a second: brings the lobbies' room lists up to date, and turns away those who never said hello or
  /// linger in the lobby.
  void Sweep(double now);

  size_t ClientCount() const { return clients_.size(); }
  size_t RoomCount() const { return rooms_.size(); }

 private:
  struct Room {
    std::string gameVersion;
    uint8_t playerLimit;
    std::vector<Peer> members = {};  // the master first
    uint32_t lastPlayer = 0;
  };

  struct Client {
    Peer peer;
    double heardAt;    // when it connected, or said something that made sense
    double allowance;  // packets that it may still send at once
    double allowanceAt;
    int faults = 0;
    std::optional<std::string> gameVersion = std::nullopt;
    std::optional<uint32_t> listedRooms = std::nullopt;
    uint64_t room = 0;
    uint32_t player = 0;
    /// For those who join later.
    std::vector<wire::Bytes> spawns = {};
  };

  // Each returns false for a message that does not fit.
  bool Handle(Client& client, const wire::Hello& hello);
  bool Handle(Client& client, const wire::JoinRandomRoom& request);
  bool Handle(Client& client, const wire::CreateRoom& request);
  bool Handle(Client& client, const wire::CloseRoom&);
  bool Handle(Client& client, const wire::Spawn& spawn);
  bool Handle(Client& client, const wire::Call& call);
  bool Handle(Client& client, const wire::PoseUpdate& update);

  static bool MayJoin(const Client& client, uint8_t playerLimit);
  bool JoinOpenRoom(Client& client, uint8_t playerLimit);
  void Join(Client& client, uint64_t roomId);
  void Leave(Client& client);
  void Expel(Client& client, const char* reason);
  void Send(Peer peer, const wire::Message& message) const;
  void Relay(const Client& from, const wire::Message& message, bool toSenderToo = false) const;
  wire::RoomList ListFor(const std::string& gameVersion) const;
  /// Unless the client has that list already.
  void SendList(Client& client) const;

  Outlets outlets_;
  double lobbySeconds_;
  std::unordered_map<Peer, Client> clients_;
  std::unordered_map<uint64_t, Room> rooms_;
  std::vector<uint64_t> openRooms_;  // the longest waiting first
  uint64_t lastRoom_ = 0;
};

}  // namespace fm
