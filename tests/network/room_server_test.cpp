#include "room_server/room_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "room_server/health_page.h"

namespace fm {
namespace {

using namespace wire;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// A well-behaved player on a loopback address of its own, as on a host of its own. It says hello, takes a room, and
/// keeps what it is told.
class Player {
 public:
  Player(const std::string& address, const std::string& server) : link_(Transport::Listen(address, 0, 1)) {
    link_->Connect(server);
  }

  void Serve() {
    link_->Poll({[this](auto) { Say(Hello{"1"}); }, [this](auto, auto packet) { Hear(Decode(packet).value()); },
                 [this](auto) { lost = true; }});
  }

  void Say(const Message& message) { link_->Send(0, Encode(message), IsReliable(message)); }

  int playerCount = 0;
  std::vector<Call> calls;
  bool lost = false;

 private:
  void Hear(const Message& message) {
    if (std::holds_alternative<RoomList>(message) && !std::exchange(askedForARoom_, true)) Say(CreateRoom{2});
    if (const auto* joined = std::get_if<Joined>(&message)) playerCount = joined->playerCount;
    if (std::holds_alternative<PlayerEntered>(message)) ++playerCount;
    if (const auto* call = std::get_if<Call>(&message)) calls.push_back(*call);
  }

  std::unique_ptr<Transport> link_;
  bool askedForARoom_ = false;
};

TEST(RoomServerTest, AFloodFromOneAddressLeavesAMatchFromOthersServed) {
  RoomServer server("127.0.0.1", 0, [](const std::string&) {}, {.mostClients = 100});
  const std::string address = fmt::format("127.0.0.1:{}", server.Port());

  // One host asks for more connections than the server has, sits in the lobby with most of them, and makes a few
  // send far more than any player would. Each one that is let go or refused is asked for again. It also sends
  // datagrams that are nothing the game says.
  constexpr size_t kAsked = 150, kMostAttempts = 1000, kNoisy = 8;
  const std::unique_ptr<Transport> flood = Transport::Listen("127.0.0.2", 0, kAsked);
  std::set<Transport::Peer> flooding;
  size_t attempts = 0, mostFlooding = 0;
  const auto attempt = [&] {
    if (attempts++ < kMostAttempts) flood->Connect(address);
  };
  const Transport::Events floodEvents{[&](auto peer) {
                                        flooding.insert(peer);
                                        mostFlooding = std::max(mostFlooding, flooding.size());
                                        flood->Send(peer, Encode(Hello{"1"}), true);
                                      },
                                      [](auto, auto) {},
                                      [&](auto peer) {
                                        flooding.erase(peer);
                                        attempt();
                                      }};
  const int junk = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in from{AF_INET, 0, {inet_addr("127.0.0.2")}};
  const sockaddr_in to{AF_INET, htons(server.Port()), {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(junk, reinterpret_cast<const sockaddr*>(&from), sizeof(from)), 0);
  const std::vector<uint8_t> noise(100, 0x5a);
  const auto serveAll = [&](std::initializer_list<Player*> players) {
    server.Serve(1);
    for (int i = 0; i < 100; ++i) {
      sendto(junk, noise.data(), noise.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    }
    for (const Transport::Peer peer : flooding) {
      for (size_t i = 0; peer < kNoisy && i < 50; ++i) flood->Send(peer, Encode(Hello{"1"}), true);
    }
    flood->Poll(floodEvents);
    for (Player* player : players) player->Serve();
  };
  for (size_t i = 0; i < kAsked; ++i) attempt();
  for (const double end = Now() + 1; Now() < end;) serveAll({});

  Player host("127.0.0.3", address), guest("127.0.0.4", address);
  bool called = false;
  for (const double end = Now() + 10; guest.calls.empty() && Now() < end;) {
    serveAll({&host, &guest});
    if (host.playerCount == 2 && !std::exchange(called, true)) host.Say(Call{1001, "ChangeAnimation", false, {1}});
  }
  EXPECT_EQ(mostFlooding, RoomServerLimits{}.mostFromOneAddress);
  EXPECT_GT(attempts, kAsked);  // the noisy ones were let go
  ASSERT_EQ(guest.calls.size(), 1);
  EXPECT_EQ(guest.calls[0].name, "ChangeAnimation");
  EXPECT_FALSE(host.lost || guest.lost);
  close(junk);
}

int ConnectTo(int port) {
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  return connection;
}

/// What arrives until the other end closes, or until the time is up.
std::string Read(int connection, double seconds) {
  std::string heard;
  char buffer[512];
  for (const double end = Now() + seconds; Now() < end;) {
    pollfd waiting{connection, POLLIN, 0};
    if (poll(&waiting, 1, 10) <= 0) continue;
    const ssize_t size = recv(connection, buffer, sizeof(buffer), 0);
    if (size <= 0) return heard + "<closed>";
    heard.append(buffer, size);
  }
  return heard;
}

TEST(HealthPageTest, AnswersWhileRequestsAreHeldHalfOpenAndDropsThoseInTime) {
  struct Case {
    HealthPageLimits limits;
    double answersWithin;  // seconds
  };
  // With fewer workers than requests held, it waits until the workers' read timeouts free them.
  for (const Case& test : {Case{{}, 1}, Case{{.workers = 4, .timeoutSeconds = 0.5}, 6}}) {
    const HealthPage health("127.0.0.1", 0, test.limits);
    std::vector<int> held;
    for (int i = 0; i < 20; ++i) {
      held.push_back(ConnectTo(health.Port()));
      // Half of them say nothing at all.
      if (i % 2 == 0) send(held.back(), "GET / HTTP/1.1\r\nHost: rooms\r\n", 30, 0);
    }
    const int check = ConnectTo(health.Port());
    send(check, "GET / HTTP/1.1\r\nHost: rooms\r\n\r\n", 32, 0);
    EXPECT_THAT(Read(check, test.answersWithin), testing::StartsWith("HTTP/1.1 200 OK")) << test.limits.workers;
    close(check);
    for (const int connection : held) {
      EXPECT_THAT(Read(connection, 5), testing::EndsWith("<closed>"));
      close(connection);
    }
  }
}

}  // namespace
}  // namespace fm
