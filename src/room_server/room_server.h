#pragma once

#include <memory>

#include "room_server/room_directory.h"

namespace fm {

/// What keeps one address, or one idle client, from taking a room server away from everyone else.
struct RoomServerLimits {
  size_t mostClients = 4000;  // ENet's own limit is 4,095
  /// A household or a school behind one address plays through the same one.
  size_t mostFromOneAddress = 64;
  double lobbySeconds = 30;
};

/// A `RoomDirectory` on a socket.
class RoomServer {
 public:
  /// Throws when the address cannot be bound.
  RoomServer(const std::string& host, uint16_t port, std::function<void(const std::string&)> log,
             RoomServerLimits limits = {});
  /// Tells the clients that it is gone.
  ~RoomServer();

  /// Handles what has arrived, waiting up to that long for something to.
  void Serve(int waitMilliseconds);
  uint16_t Port() const { return transport_->Port(); }
  const RoomDirectory& Directory() const { return directory_; }

 private:
  std::unique_ptr<Transport> transport_;
  RoomDirectory directory_;
  double nextSweep_ = 0;
};

}  // namespace fm
