/*
 * Pairs clients into rooms and relays their messages. A packet enters through Receive, which
 * charges it to the sender's allowance, decodes it and passes it to the Handle for its kind; a
 * false result counts as a fault. A client whose room is 0 is in the lobby, and Join and Leave
 * keep clients, rooms and the list of open rooms in step. Sweep drops clients that stay silent and
 * tells those in the lobby when the number of rooms changes. Everything that goes out does so
 * through the outlets.
 */
#include "room_server/room_directory.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace fm {
namespace {

// A match sends about a dozen packets a second; the burst covers a connection that was stalled for a while.
constexpr double kPacketsPerSecond = 60;
// An empty allowance is full again after 4 seconds at 60 packets a second.
constexpr double kLargestBurst = 240;
constexpr int kMostFaults = 20;
constexpr size_t kMostSpawns = 8;
constexpr double kHelloSeconds = 10;

}  // namespace

void RoomDirectory::Connect(Peer peer, double now) {
  // A peer that is still listed is cleared out first, or emplace would keep its old entry.
  Disconnect(peer);
  clients_.emplace(peer, Client{peer, now, kLargestBurst, now});
}

void RoomDirectory::Disconnect(Peer peer) {
  const auto found = clients_.find(peer);
  if (found == clients_.end()) return;
  // Leave comes before the erase, since it still reads the client.
  Leave(found->second);
  clients_.erase(found);
}

void RoomDirectory::Expel(Client& client, const char* reason) {
  outlets_.log(fmt::format("peer {} expelled: {}", client.peer, reason));
  outlets_.close(client.peer);
  // The client is destroyed here, so callers must not touch their reference afterwards.
  Disconnect(client.peer);
}

void RoomDirectory::Sweep(double now) {
  for (auto next = clients_.begin(); next != clients_.end();) {
    // The iterator moves on first, because Expel erases the entry it was on.
    Client& client = next++->second;
    if (client.gameVersion && client.room == 0) SendList(client);
    // Until the hello is accepted no message updates heardAt, so this counts from the connection,
    // and junk does not extend it.
    if (!client.gameVersion && now - client.heardAt > kHelloSeconds) {
      Expel(client, "it never said hello");
    } else if (client.gameVersion && client.room == 0 && now - client.heardAt > lobbySeconds_) {
      Expel(client, "it said nothing in the lobby");
    }
  }
}

void RoomDirectory::Receive(Peer peer, std::span<const uint8_t> packet, double now) {
  const auto found = clients_.find(peer);
  if (found == clients_.end()) return;
  Client& client = found->second;
  // Dropping a reliable call would put the room out of step, so a flood ends the connection.
  client.allowance = std::min(client.allowance + (now - client.allowanceAt) * kPacketsPerSecond, kLargestBurst) - 1;
  client.allowanceAt = now;
  // From a full allowance, 240 packets at one instant pass and the 241st brings it to -1.
  if (client.allowance < 0) return Expel(client, "too many packets");

  const std::optional<wire::Message> message = wire::Decode(packet);
  const auto handle = [&](const auto& kind) {
    // A kind that has no Handle, such as one that only the server sends, is refused like a bad
    // packet.
    if constexpr (requires { this->Handle(client, kind); }) return Handle(client, kind);
    return false;
  };
  if (message && std::visit(handle, *message)) {
    client.heardAt = now;
    return;
  }
  outlets_.log(fmt::format("dropped a packet of {} bytes from peer {}", packet.size(), peer));
  // Faults add up over the whole connection, and the 21st ends it.
  if (++client.faults > kMostFaults) Expel(client, "too many bad packets");
}

void RoomDirectory::Send(Peer peer, const wire::Message& message) const {
  outlets_.send(peer, wire::Encode(message), true);
}

// The sender must be in a room, since the lookup throws for an unknown id. The message is encoded
// once for all members.
void RoomDirectory::Relay(const Client& from, const wire::Message& message, bool toSenderToo) const {
  const wire::Bytes packet = wire::Encode(message);
  for (const Peer member : rooms_.at(from.room).members) {
    if (toSenderToo || member != from.peer) outlets_.send(member, packet, wire::IsReliable(message));
  }
}

wire::RoomList RoomDirectory::ListFor(const std::string& gameVersion) const {
  const auto matches = [&](uint64_t id) { return rooms_.at(id).gameVersion == gameVersion; };
  return {static_cast<uint32_t>(std::ranges::count_if(openRooms_, matches))};
}

// The client must have said hello. Nothing is sent while the count stays the same, so Sweep can
// call this freely.
void RoomDirectory::SendList(Client& client) const {
  const wire::RoomList list = ListFor(*client.gameVersion);
  if (std::exchange(client.listedRooms, list.openRooms) != list.openRooms) Send(client.peer, list);
}

bool RoomDirectory::Handle(Client& client, const wire::Hello& hello) {
  // The version is fixed by the first hello; a second one is a fault.
  if (client.gameVersion) return false;
  client.gameVersion = hello.gameVersion;
  SendList(client);
  return true;
}

bool RoomDirectory::MayJoin(const Client& client, uint8_t playerLimit) {
  return client.gameVersion && client.room == 0 && playerLimit >= 2 && playerLimit <= wire::kMostPlayers;
}

bool RoomDirectory::JoinOpenRoom(Client& client, uint8_t playerLimit) {
  // New rooms are added at the back, so the one that has been open longest is filled first.
  // Version and player limit must both match.
  const auto open = std::ranges::find_if(openRooms_, [&](uint64_t id) {
    const Room& room = rooms_.at(id);
    return room.gameVersion == client.gameVersion && room.playerLimit == playerLimit;
  });
  if (open == openRooms_.end()) return false;
  Join(client, *open);
  return true;
}

bool RoomDirectory::Handle(Client& client, const wire::JoinRandomRoom& request) {
  if (!MayJoin(client, request.playerLimit)) return false;
  if (!JoinOpenRoom(client, request.playerLimit)) Send(client.peer, wire::JoinFailed{});
  return true;
}

bool RoomDirectory::Handle(Client& client, const wire::CreateRoom& request) {
  if (!MayJoin(client, request.playerLimit)) return false;
  // Two who both saw an empty list would otherwise wait in a room each.
  if (JoinOpenRoom(client, request.playerLimit)) return true;
  rooms_.emplace(++lastRoom_, Room{*client.gameVersion, request.playerLimit});
  Join(client, lastRoom_);
  // The limit is at least 2, so a new room with its one member is never full yet.
  openRooms_.push_back(lastRoom_);
  return true;
}

// The id is taken by value, because the last step can erase the very element of openRooms_ that
// the caller found.
void RoomDirectory::Join(Client& client, uint64_t roomId) {
  Room& room = rooms_.at(roomId);
  client.room = roomId;
  // Numbers are not reused: if player 2 leaves, the next to join is 3, so the views of the two
  // stay apart.
  client.player = ++room.lastPlayer;
  room.members.push_back(client.peer);
  outlets_.log(
      fmt::format("peer {} joined room {} ({} of {})", client.peer, roomId, room.members.size(), room.playerLimit));
  Send(client.peer, wire::Joined{client.player, static_cast<uint8_t>(room.members.size())});
  // The newcomer is sent what the members spawned before it came, after it has learned its own
  // number.
  for (const Peer member : room.members) {
    for (const wire::Bytes& spawn : clients_.at(member).spawns) outlets_.send(client.peer, spawn, true);
  }
  Relay(client, wire::PlayerEntered{});
  // A room that was once full stays closed: a stranger must not drop into a match that somebody has left.
  if (room.members.size() == room.playerLimit) std::erase(openRooms_, roomId);
}

void RoomDirectory::Leave(Client& client) {
  if (client.room == 0) return;
  Room& room = rooms_.at(client.room);
  // The member goes first, so that members[0] is the longest-standing of those who remain. If 1
  // leaves a room of 1, 2 and 3, they are told 1 and 2. The client's room number stays set because
  // Relay needs it; Disconnect then erases the client.
  std::erase(room.members, client.peer);
  outlets_.log(fmt::format("peer {} left room {}", client.peer, client.room));
  if (!room.members.empty()) return Relay(client, wire::PlayerLeft{client.player, clients_.at(room.members[0]).player});
  // Both entries must go, since the searches look up each open id in rooms_ and would throw on a
  // missing one.
  std::erase(openRooms_, client.room);
  rooms_.erase(client.room);
}

bool RoomDirectory::Handle(Client& client, const wire::CloseRoom&) {
  // Any member may close the room, and closing it again changes nothing.
  if (client.room != 0) std::erase(openRooms_, client.room);
  return client.room != 0;
}

bool RoomDirectory::Handle(Client& client, const wire::Spawn& spawn) {
  // A client may spawn only views that carry its own player number, and the ninth is refused.
  if (client.room == 0 || wire::OwnerOf(spawn.view) != client.player || client.spawns.size() == kMostSpawns)
    return false;
  // Kept in encoded form for Join to send to later members.
  client.spawns.push_back(wire::Encode(spawn));
  Relay(client, spawn);
  return true;
}

bool RoomDirectory::Handle(Client& client, const wire::Call& call) {
  if (client.room != 0) Relay(client, call, call.toSenderToo);
  return client.room != 0;
}

bool RoomDirectory::Handle(Client& client, const wire::PoseUpdate& update) {
  if (client.room == 0) return false;
  const uint32_t owner = wire::OwnerOf(update.view);
  // Owner 0 belongs to no player; the longest-standing member moves those views, and the next in
  // line takes over when it leaves.
  const bool owns = owner == 0 ? rooms_.at(client.room).members[0] == client.peer : owner == client.player;
  if (owns) Relay(client, update);
  return owns;
}

}  // namespace fm
