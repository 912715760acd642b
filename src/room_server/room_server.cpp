/*
 * Connects the network to the room rules. Transport events from Poll go into the directory, and
 * the directory's sends and closes go back out through the transport.
 */
#include "room_server/room_server.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace fm {
namespace {

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

RoomServer::RoomServer(const std::string& host, uint16_t port, std::function<void(const std::string&)> log,
                       RoomServerLimits limits)
    : transport_(Transport::Listen(host, port, limits.mostClients, limits.mostFromOneAddress)),
      directory_({[this](auto peer, auto packet, bool reliable) { transport_->Send(peer, packet, reliable); },
                  [this](auto peer) { transport_->Close(peer); }, std::move(log)},
                 limits.lobbySeconds) {
  // Checking this late is fine because the lambdas above read transport_ only when called. A throw
  // here also means the destructor does not run, so it never meets a null transport_.
  if (!transport_) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
}

RoomServer::~RoomServer() { transport_->CloseAllNow(); }

void RoomServer::Serve(int waitMilliseconds) {
  transport_->Poll({[this](auto peer) { directory_.Connect(peer, Now()); },
                    [this](auto peer, auto packet) { directory_.Receive(peer, packet, Now()); },
                    [this](auto peer) { directory_.Disconnect(peer); }},
                   waitMilliseconds);
  // Sweeps come at least a second apart, however often Serve is called.
  if (const double now = Now(); now >= nextSweep_) {
    directory_.Sweep(now);
    nextSweep_ = now + 1;
  }
}

}  // namespace fm
