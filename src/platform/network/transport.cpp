#include "platform/network/transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>

#include "platform/network/messages.h"

namespace fm {
namespace {

constexpr size_t kChannels = 2;  // reliable, and not
// How long ENet tries to deliver a packet: while a connection opens or closes, and while it stands.
constexpr enet_uint32 kShortPatienceMilliseconds = 4000;
constexpr enet_uint32 kLongPatienceMilliseconds = 60000;
// Together, a peer is dropped after about five seconds of silence.
constexpr enet_uint32 kQuietMilliseconds = 1000;
constexpr enet_uint32 kAskEveryMilliseconds = 250;
constexpr int kMostUnanswered = 14;
constexpr size_t kMostWaitingBytes = 64 * 1024;
constexpr int kServerSocketBytes = 4 * 1024 * 1024;
/// A flood must not keep one poll from ever returning.
constexpr int kMostEventsAPoll = 4096;

void SetPatience(ENetPeer* peer, enet_uint32 milliseconds) { enet_peer_timeout(peer, 0, milliseconds, milliseconds); }

ENetHost* CreateHost(const ENetAddress* address, size_t mostPeers) {
  static const bool ready = enet_initialize() == 0;
  return ready ? enet_host_create(address, mostPeers, kChannels, 0, 0) : nullptr;
}

}  // namespace

Transport::Transport(ENetHost* host) : host_(host), unanswered_(host->peerCount) {
  host_->maximumPacketSize = wire::kLargestPacket;
  host_->maximumWaitingData = kMostWaitingBytes;
  if (host_->peerCount > 1) enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBytes);
}

Transport::~Transport() { enet_host_destroy(host_); }

std::unique_ptr<Transport> Transport::Listen(const std::string& host, uint16_t port, size_t mostPeers,
                                             size_t mostPeersAnAddress) {
  ENetAddress address{.port = port};
  ENetHost* created = enet_address_set_host(&address, host.c_str()) == 0 ? CreateHost(&address, mostPeers) : nullptr;
  if (created) created->duplicatePeers = std::min(mostPeersAnAddress, size_t{ENET_PROTOCOL_MAXIMUM_PEER_ID});
  return std::unique_ptr<Transport>(created ? new Transport(created) : nullptr);
}

std::unique_ptr<Transport> Transport::ForClients(size_t mostPeers) {
  ENetHost* created = CreateHost(nullptr, mostPeers);
  return std::unique_ptr<Transport>(created ? new Transport(created) : nullptr);
}

bool Transport::Connect(const std::string& address) {
  const size_t colon = address.rfind(':');
  ENetAddress server{.port = wire::kDefaultPort};
  const char* end = address.data() + address.size();
  if (colon != std::string::npos && std::from_chars(&address[colon + 1], end, server.port).ptr != end) return false;
  if (address.empty() || enet_address_set_host(&server, address.substr(0, colon).c_str()) != 0) return false;
  ENetPeer* peer = enet_host_connect(host_, &server, kChannels, 0);
  if (peer) SetPatience(peer, kShortPatienceMilliseconds);
  return peer != nullptr;
}

void Transport::Send(Peer peer, std::span<const uint8_t> packet, bool reliable) {
  ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (enet_peer_send(&host_->peers[peer], reliable ? 0 : 1, copy) != 0) enet_packet_destroy(copy);
}

void Transport::Close(Peer peer) {
  SetPatience(&host_->peers[peer], kShortPatienceMilliseconds);
  enet_peer_disconnect_later(&host_->peers[peer], 0);
}

void Transport::CloseAllNow() {
  Flush();
  for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) enet_peer_disconnect_now(&peer, 0);
}

// ENet doubles its wait before each resend and gives up on a peer for the sake of one packet. With a short patience,
// four losses in a row would end a sound connection, and a dead one could last twice as long. So its own is long, and a
// peer that falls quiet is asked again and again instead. Counting the questions leaves a stall on this side out of it.
void Transport::AskQuietPeers(const Events& events) {
  if (host_->serviceTime - lastAsked_ < kAskEveryMilliseconds) return;
  lastAsked_ = host_->serviceTime;
  for (Peer index = 0; index < host_->peerCount; ++index) {
    ENetPeer& peer = host_->peers[index];
    if (peer.state != ENET_PEER_STATE_CONNECTED || lastAsked_ - peer.lastReceiveTime < kQuietMilliseconds) {
      unanswered_[index] = 0;
    } else if (++unanswered_[index] <= kMostUnanswered) {
      enet_peer_ping(&peer);
    } else {
      enet_peer_disconnect_now(&peer, 0);
      events.disconnected(index);
    }
  }
}

void Transport::Poll(const Events& events, int waitMilliseconds) {
  ENetEvent event;
  int found = enet_host_service(host_, &event, waitMilliseconds);
  for (int handled = 1; found > 0; found = ++handled > kMostEventsAPoll ? 0 : enet_host_check_events(host_, &event)) {
    const auto peer = static_cast<Peer>(event.peer - host_->peers);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      SetPatience(event.peer, kLongPatienceMilliseconds);
      unanswered_[peer] = 0;
      // ENet would drop poses of its own accord whenever the round trip wavers.
      event.peer->packetThrottleDeceleration = 0;
      events.connected(peer);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      events.disconnected(peer);
    } else {
      const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
      events.received(peer, {packet->data, packet->dataLength});
    }
  }
  AskQuietPeers(events);
}

void Transport::Flush() { enet_host_flush(host_); }

uint16_t Transport::Port() const {
  ENetAddress address{};
  enet_socket_get_address(host_->socket, &address);
  return address.port;
}

}  // namespace fm
