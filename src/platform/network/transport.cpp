#include "platform/network/transport.h"

#include <enet/enet.h>

#include <charconv>

#include "platform/network/messages.h"

namespace fm {
namespace {

constexpr size_t kChannels = 2;  // reliable, and not
constexpr enet_uint32 kPatienceMilliseconds = 4000;
constexpr size_t kMostWaitingBytes = 64 * 1024;
constexpr int kServerSocketBytes = 4 * 1024 * 1024;
/// A flood must not keep one poll from ever returning.
constexpr int kMostEventsAPoll = 4096;

void LimitPatience(ENetPeer* peer) { enet_peer_timeout(peer, 0, kPatienceMilliseconds, kPatienceMilliseconds); }

ENetHost* CreateHost(const ENetAddress* address, size_t mostPeers) {
  static const bool ready = enet_initialize() == 0;
  return ready ? enet_host_create(address, mostPeers, kChannels, 0, 0) : nullptr;
}

}  // namespace

Transport::Transport(ENetHost* host) : host_(host) {
  host_->maximumPacketSize = wire::kLargestPacket;
  host_->maximumWaitingData = kMostWaitingBytes;
  if (host_->peerCount > 1) enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBytes);
}

Transport::~Transport() { enet_host_destroy(host_); }

std::unique_ptr<Transport> Transport::Listen(const std::string& host, uint16_t port, size_t mostPeers) {
  ENetAddress address{.port = port};
  ENetHost* created = enet_address_set_host(&address, host.c_str()) == 0 ? CreateHost(&address, mostPeers) : nullptr;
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
  if (peer) LimitPatience(peer);
  return peer != nullptr;
}

void Transport::Send(Peer peer, std::span<const uint8_t> packet, bool reliable) {
  ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (enet_peer_send(&host_->peers[peer], reliable ? 0 : 1, copy) != 0) enet_packet_destroy(copy);
}

void Transport::Close(Peer peer) { enet_peer_disconnect_later(&host_->peers[peer], 0); }

void Transport::CloseAllNow() {
  Flush();
  for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) enet_peer_disconnect_now(&peer, 0);
}

void Transport::Poll(const Events& events, int waitMilliseconds) {
  ENetEvent event;
  int found = enet_host_service(host_, &event, waitMilliseconds);
  for (int handled = 1; found > 0; found = ++handled > kMostEventsAPoll ? 0 : enet_host_check_events(host_, &event)) {
    const auto peer = static_cast<Peer>(event.peer - host_->peers);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      LimitPatience(event.peer);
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
}

void Transport::Flush() { enet_host_flush(host_); }

uint16_t Transport::Port() const {
  ENetAddress address{};
  enet_socket_get_address(host_->socket, &address);
  return address.port;
}

}  // namespace fm
