/*
 * Reads the options, opens the room server and its health page, and serves until a signal asks it
 * to stop. The loop alternates between serving and passing the current counts to the health page.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "room_server/health_page.h"
#include "room_server/room_server.h"

namespace {

// The handler does nothing but set this flag, as a signal handler may do very little; the loop
// sees it once Serve returns.
volatile std::sig_atomic_t stopping = 0;

void Say(const std::string& line) {
  fmt::print("{}\n", line);
  // Output to a pipe or a file is buffered in blocks, so without the flush a line could show up
  // much later.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
  std::string host = "127.0.0.1";
  uint16_t port = fm::wire::kDefaultPort;
  // Fixed before parsing, so it does not follow a changed --port.
  uint16_t healthPort = fm::wire::kDefaultPort + 1;
  fm::RoomServerLimits limits;
  fm::HealthPageLimits healthLimits;
  CLI::App app("Frightmark's room server: it pairs players and relays their matches.");
  app.add_option("--bind", host, "The address to listen on; 0.0.0.0 for all")->capture_default_str();
  app.add_option("--port", port, "The game's UDP port; 0 for any free one")->capture_default_str();
  app.add_option("--health-port", healthPort, "The HTTP port; 0 for any free one")->capture_default_str();
  app.add_option("--most-clients", limits.mostClients, "Clients at once, in all")
      ->check(CLI::Range(1, 4095))
      ->capture_default_str();
  app.add_option("--most-from-one-address", limits.mostFromOneAddress,
                 "Clients at once from one address, connecting ones included; the rest go unanswered")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--lobby-timeout", limits.lobbySeconds,
                 "Seconds after which a client that said hello, and neither joined nor created a room, is let go")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  app.add_option("--health-workers", healthLimits.workers, "Health requests answered at once")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  app.add_option("--health-timeout", healthLimits.timeoutSeconds,
                 "Seconds for which a health request's next bytes are awaited before it is dropped")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // Returns from main on a bad option and after --help, before any socket is opened.
  CLI11_PARSE(app, argc, argv);

  // Set before the servers are made, so a signal during the start is kept and the loop is not
  // entered.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopping = 1; });
  fm::RoomServer server(host, port, Say, limits);
  // Declared after the room server and therefore destroyed before it.
  fm::HealthPage health(host, healthPort, healthLimits);
  // The ports are asked of the servers because an option of 0 leaves the choice to the system.
  Say(fmt::format("listening on {0}:{1}, health on {0}:{2}", host, server.Port(), health.Port()));
  while (!stopping) {
    server.Serve(50);
    health.Report(server.Directory().ClientCount(), server.Directory().RoomCount());
  }
  Say("stopped");
  return 0;
} catch (const std::exception& error) {
  // Reached by whatever the body throws, such as a health port that cannot be bound.
  fmt::print(stderr, "frightmark-rooms: {}\n", error.what());
  return 1;
}
