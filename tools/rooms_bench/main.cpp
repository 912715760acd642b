// Measures one real room server process, on one core, under many matches at the game's own message rate.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/network/messages.h"
#include "platform/network/transport.h"

namespace fm {
namespace {

constexpr double kMeasuredSeconds = 5;
constexpr double kLongestWait = 30;
/// Each socket stands for one household of players, on an address of its own (127.0.1.1, 127.0.1.2, ...), as the
/// server takes only so many from one.
constexpr int kClientsASocket = 50;
constexpr uint32_t kPosesACall = 5;  // about two animation or door calls a second

double Now() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class ServerProcess {
 public:
  ServerProcess() {
    port_ = std::to_string(Transport::Listen("127.0.0.1", 0, 1)->Port());
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "frightmark-rooms";
    if ((process_ = fork()) != 0) return;
    cpu_set_t oneCore{};
    CPU_SET(sched_getcpu(), &oneCore);
    sched_setaffinity(0, sizeof(oneCore), &oneCore);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", port_.c_str(), "--health-port", "0", nullptr);
    _exit(1);
  }

  std::string Address() const { return "127.0.0.1:" + port_; }

  double CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", process_));
    std::string field;
    // The command's name, in parentheses, has no blank here.
    for (int i = 1; i < 14; ++i) stat >> field;
    double user = 0, system = 0;
    stat >> user >> system;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
  }

  rusage Stop() const {
    rusage usage{};
    kill(process_, SIGTERM);
    wait4(process_, nullptr, 0, &usage);
    return usage;
  }

 private:
  std::string port_;
  pid_t process_;
};

/// Players who find a match and then send poses and calls. A pose carries the microsecond at which it was sent.
class Crowd {
 public:
  /// They arrive one after another, as a burst would overflow the server's socket.
  Crowd(const std::string& server, int players) : players_(players) {
    for (int i = 0; i < players; ++i) {
      if (i % kClientsASocket == 0) sockets_.push_back(Household(sockets_.size()));
      sockets_.back()->Connect(server);
      Serve(false);
      players_[i].nextPose = double(i) / players / wire::kPosesPerSecond;
    }
  }

  void Serve(bool playing) {
    for (size_t socket = 0; socket < sockets_.size(); ++socket) {
      const size_t first = socket * kClientsASocket;
      for (size_t i = first; playing && i < std::min(first + kClientsASocket, players_.size()); ++i) Play(i);
      sockets_[socket]->Poll({[&](auto peer) { Send(first + peer, wire::Hello{"bench"}); },
                              [&](auto peer, auto packet) { Hear(first + peer, wire::Decode(packet).value()); },
                              [](auto) {}});
    }
  }

  void BeginPlaying() {
    for (Player& player : players_) player.nextPose += Now();
  }

  size_t seated = 0;
  size_t posesSent = 0;
  std::vector<double> delays;  // seconds

 private:
  struct Player {
    uint32_t view = 0;
    uint32_t poses = 0;
    double nextPose = 0;
  };

  static std::unique_ptr<Transport> Household(size_t index) {
    const std::string address = fmt::format("127.0.{}.{}", 1 + index / 250, 1 + index % 250);
    std::unique_ptr<Transport> socket = Transport::Listen(address, 0, kClientsASocket);
    if (!socket) throw std::runtime_error("cannot bind " + address);
    return socket;
  }

  void Send(size_t i, const wire::Message& message) {
    sockets_[i / kClientsASocket]->Send(i % kClientsASocket, wire::Encode(message), wire::IsReliable(message));
  }

  void Play(size_t i) {
    Player& player = players_[i];
    if (Now() < player.nextPose) return;
    player.nextPose += 1.0 / wire::kPosesPerSecond;
    if (++player.poses % kPosesACall == 0) Send(i, wire::Call{player.view, "ChangeAnimation", false, {1}});
    Send(i, wire::PoseUpdate{player.view, static_cast<uint32_t>(Now() * 1e6), {}});
    ++posesSent;
  }

  void Hear(size_t i, const wire::Message& message) {
    if (std::holds_alternative<wire::RoomList>(message) && std::exchange(players_[i].view, 1) == 0) {
      Send(i, wire::CreateRoom{2});
    } else if (const auto* joined = std::get_if<wire::Joined>(&message)) {
      players_[i].view = joined->player * wire::kViewsPerPlayer + 1;
      ++seated;
    } else if (const auto* update = std::get_if<wire::PoseUpdate>(&message)) {
      delays.push_back(Now() - update->milliseconds / 1e6);
    }
  }

  std::vector<std::unique_ptr<Transport>> sockets_;
  std::vector<Player> players_;
};

void RoomServerLoad(benchmark::State& state) {
  const auto players = static_cast<size_t>(state.range(0) * 2);
  const ServerProcess server;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Crowd crowd(server.Address(), static_cast<int>(players));
  for (const double end = Now() + kLongestWait; crowd.seated < players && Now() < end;) crowd.Serve(false);
  double busy = 0;  // the server's seconds on a core while they play
  for (auto _ : state) {
    crowd.BeginPlaying();
    busy -= server.CpuSeconds();
    for (const double end = Now() + kMeasuredSeconds; Now() < end;) crowd.Serve(true);
    busy += server.CpuSeconds();
    for (const double end = Now() + 0.2; Now() < end;) crowd.Serve(false);
  }
  const rusage usage = server.Stop();
  if (crowd.seated < players || crowd.delays.empty()) throw std::runtime_error("not every player found a room");

  // From one client's send to the other's receipt, so the crowd's own polling is counted against the server.
  std::ranges::sort(crowd.delays);
  state.counters["p50_ms"] = crowd.delays[crowd.delays.size() / 2] * 1000;
  state.counters["p99_ms"] = crowd.delays[crowd.delays.size() * 99 / 100] * 1000;
  state.counters["lost_percent"] = 100 - 100.0 * double(crowd.delays.size()) / double(crowd.posesSent);
  state.counters["server_mb"] = double(usage.ru_maxrss) / 1024;
  state.counters["server_cores"] = busy / kMeasuredSeconds;
}

BENCHMARK(RoomServerLoad)
    ->Name("room_server")
    ->ArgName("matches")
    ->Arg(50)
    ->Arg(1000)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace fm

BENCHMARK_MAIN();
