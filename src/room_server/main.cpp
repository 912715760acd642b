#include <fmt/core.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <thread>

#include "room_server/room_server.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void Say(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

/// Answers any GET while it lives. The game's connectivity check can point at it.
class HealthPage {
 public:
  HealthPage(const std::string& host, int port) {
    http_.new_task_queue = [] { return new httplib::ThreadPool(2); };
    http_.set_keep_alive_max_count(1);
    http_.set_payload_max_length(0);
    http_.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(fmt::format("ok\nclients {}\nrooms {}\n", clients.load(), rooms.load()), "text/plain");
    });
    port_ = port == 0 ? http_.bind_to_any_port(host) : http_.bind_to_port(host, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error(fmt::format("cannot serve the health page on {}:{}", host, port));
    thread_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();  // stopping it any earlier would be lost
  }

  ~HealthPage() {
    http_.stop();
    thread_.join();
  }

  int Port() const { return port_; }

  std::atomic<size_t> clients = 0;
  std::atomic<size_t> rooms = 0;

 private:
  httplib::Server http_;
  std::thread thread_;
  int port_;
};

}  // namespace

int main(int argc, char** argv) try {
  std::string host = "127.0.0.1";
  uint16_t port = fm::wire::kDefaultPort;
  uint16_t healthPort = fm::wire::kDefaultPort + 1;
  fm::RoomServerLimits limits;
  CLI::App app("Frightmark's room server: it pairs players and relays their matches.");
  app.add_option("--bind", host, "The address to listen on; 0.0.0.0 for all")->capture_default_str();
  app.add_option("--port", port, "The game's UDP port; 0 for any free one")->capture_default_str();
  app.add_option("--health-port", healthPort, "The HTTP port; 0 for any free one")->capture_default_str();
  app.add_option("--most-clients", limits.mostClients, "Clients at once, in all")
      ->check(CLI::Range(1, 4000))
      ->capture_default_str();
  app.add_option("--most-from-one-address", limits.mostFromOneAddress,
                 "Clients at once from one address, connecting ones included; the rest go unanswered")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--lobby-timeout", limits.lobbySeconds,
                 "Seconds after which a client that said hello, and neither joined nor created a room, is let go")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopping = 1; });
  fm::RoomServer server(host, port, Say, limits);
  HealthPage health(host, healthPort);
  Say(fmt::format("listening on {0}:{1}, health on {0}:{2}", host, server.Port(), health.Port()));
  while (!stopping) {
    server.Serve(50);
    health.clients = server.Directory().ClientCount();
    health.rooms = server.Directory().RoomCount();
  }
  Say("stopped");
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "frightmark-rooms: {}\n", error.what());
  return 1;
}
