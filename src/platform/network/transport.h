#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct _ENetHost;

namespace fm {

/// One UDP socket and its connections (ENet), for a client or a server. Reliable packets arrive in order; of the
/// others, one that is overtaken is dropped. A silent peer is given up after about five seconds.
class Transport {
 public:
  using Peer = uint16_t;

  struct Events {
    std::function<void(Peer)> connected;
    std::function<void(Peer, std::span<const uint8_t>)> received;
    std::function<void(Peer)> disconnected;
  };

  /// Null when the address cannot be bound. Port 0 takes any free one. Connections from an address that has
  /// `mostPeersAnAddress` already, half-open ones included, go unanswered.
  static std::unique_ptr<Transport> Listen(const std::string& host, uint16_t port, size_t mostPeers,
                                           size_t mostPeersAnAddress = SIZE_MAX);
  static std::unique_ptr<Transport> ForClients(size_t mostPeers = 1);
  /// Ends its connections without a word.
  ~Transport();

  /// Begins a connection to "host" or "host:port"; false when there is no such host. Peers count from 0.
  bool Connect(const std::string& address);
  void Send(Peer peer, std::span<const uint8_t> packet, bool reliable);
  /// Ends a connection once what was sent has arrived; `disconnected` follows.
  void Close(Peer peer);
  /// Tells every peer, once and without waiting, that this end is gone.
  void CloseAllNow();

  /// Handles what has arrived, waiting up to that long for something to.
  void Poll(const Events& events, int waitMilliseconds = 0);
  void Flush();
  uint16_t Port() const;

 private:
  explicit Transport(_ENetHost* host);

  void AskQuietPeers(const Events& events);

  _ENetHost* host_;
  std::vector<int> unanswered_;  // pings, for each peer
  uint32_t lastAsked_ = 0;       // milliseconds
};

}  // namespace fm
