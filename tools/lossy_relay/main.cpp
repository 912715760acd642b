// Stands between game clients and a room server on this machine, and makes the way slow and unreliable.

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <map>
#include <vector>

#include "platform/timing/random_source.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

// Port 0 lets the system choose a free one, which PortOf can then tell.
int OpenSocket(uint16_t port) {
  const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in address = Loopback(port);
  if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    throw std::runtime_error("cannot bind a socket");
  }
  return socket;
}

uint16_t PortOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof(address);
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Loss is drawn for each datagram in each direction. At 0.05, a request and its reply both get
// through about 0.95 * 0.95, or 90%, of the time.
struct Conditions {
  uint16_t serverPort = 0;
  int delay = 150;  // milliseconds, each way
  int jitter = 30;
  float loss = 0.05f;
};

// Receives on every socket, holds what is not lost until its time has come, and then sends it on.
// It runs on the caller's thread and moves nothing unless Serve is called again and again.
class Relay {
 public:
  Relay(uint16_t port, Conditions conditions) : conditions_(conditions), sockets_{{OpenSocket(port), POLLIN}} {}
  uint16_t Port() const { return PortOf(sockets_[0].fd); }

  void Serve() {
    // Waits a millisecond at most, so that held datagrams go out on time even when nothing
    // arrives.
    poll(sockets_.data(), sockets_.size(), 1);
    // Goes by index because Hold(0) may add a socket and so move the vector's contents. The new
    // entry has no revents yet and is passed over until the next poll.
    for (size_t i = 0; i < sockets_.size(); ++i) {
      if (sockets_[i].revents & POLLIN) Hold(i);
    }
    // The map is ordered by due time, so the first entry that is not due ends the loop. Each is
    // erased only after it has been sent, as `datagram` refers into the map.
    for (; !held_.empty() && held_.begin()->first <= SteadyClock::now(); held_.erase(held_.begin())) {
      const Datagram& datagram = held_.begin()->second;
      const sockaddr_in to = Loopback(datagram.port);
      sendto(datagram.socket, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
             sizeof(to));
    }
  }

 private:
  struct Datagram {
    int socket;
    uint16_t port;
    std::vector<char> bytes;
  };

  void Hold(size_t index) {
    std::vector<char> bytes(4096);
    sockaddr_in from{};
    socklen_t size = sizeof(from);
    const ssize_t length =
        recvfrom(sockets_[index].fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
    // A lost datagram leaves before SocketFor, so a client gets its socket with the first one that
    // survives.
    if (length < 0 || random_.Float() < conditions_.loss) return;
    bytes.resize(length);
    // What comes in on the first socket is a client's and leaves for the server from that client's
    // own socket. Anything else is the server's answer, and leaves from the first socket, so that
    // the client hears from the port it wrote to.
    const Datagram datagram = index == 0 ? Datagram{SocketFor(ntohs(from.sin_port)), conditions_.serverPort, bytes}
                                         : Datagram{sockets_[0].fd, clientPorts_[index - 1], bytes};
    // Each datagram draws its own wait, so they can overtake one another: of two that arrive 10 ms
    // apart, the first with a wait of 175 and the second with 130, the second is due 35 ms
    // earlier.
    const int wait = conditions_.delay + random_.Int(-conditions_.jitter, conditions_.jitter + 1);
    held_.emplace(SteadyClock::now() + std::chrono::milliseconds(wait), datagram);
  }

  /// Each client reaches the server from a socket of its own, so that the server can tell them apart.
  int SocketFor(uint16_t clientPort) {
    // An unknown port gives the list's size, which is the index the new entry then takes. The
    // first client gets index 0 and sockets_[1].
    const size_t client = std::ranges::find(clientPorts_, clientPort) - clientPorts_.begin();
    if (client == clientPorts_.size()) {
      clientPorts_.push_back(clientPort);
      sockets_.push_back({OpenSocket(0), POLLIN});
    }
    return sockets_[client + 1].fd;
  }

  Conditions conditions_;
  std::vector<pollfd> sockets_;  // the clients' side, then one for each client
  std::vector<uint16_t> clientPorts_;
  std::multimap<SteadyClock::time_point, Datagram> held_;
  // The fixed seed gives the same sequence of draws in every run, though which datagram meets
  // which draw depends on the order of arrival.
  fm::RandomSource random_{1};
};

}  // namespace

int main(int argc, char** argv) {
  Conditions conditions;
  uint16_t port = 0;
  int seconds = 600;
  CLI::App app("A loopback UDP relay that adds delay, jitter and loss.");
  app.add_option("--server-port", conditions.serverPort)->required();
  app.add_option("--port", port, "0 for any free one");
  app.add_option("--delay", conditions.delay, "Milliseconds, each way")->capture_default_str();
  app.add_option("--jitter", conditions.jitter, "Milliseconds")->capture_default_str();
  app.add_option("--loss", conditions.loss, "0..1")->capture_default_str();
  app.add_option("--seconds", seconds, "How long it runs")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  Relay relay(port, conditions);
  fmt::print("listening on 127.0.0.1:{}\n", relay.Port());
  // Output to a pipe is buffered, and a program that starts the relay may be waiting for this line
  // to learn the port.
  std::fflush(stdout);
  // Datagrams still held when the time is up are not sent.
  for (const auto end = SteadyClock::now() + std::chrono::seconds(seconds); SteadyClock::now() < end;) relay.Serve();
}
