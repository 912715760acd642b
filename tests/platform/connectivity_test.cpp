#include <arpa/inet.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/services/web_connectivity.h"
#include "support/game_test.h"

namespace fm {
namespace {

TEST(WebConnectivityTest, ReportsAPageAnErrorAndASilentServerWithoutBlocking) {
  setenv("no_proxy", "127.0.0.1", 1);
  for (const std::string answer : {"200 OK", "503 Busy", ""}) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(server, 1);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);

    // The server runs on this thread, so a probe that blocked would never be answered.
    WebConnectivity web;
    const auto probe =
        web.Probe(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), answer.empty() ? 0.2f : 20);
    const std::string reply = "HTTP/1.1 " + answer + "\r\nContent-Length: 2\r\n\r\nhi";
    int client = -1;
    while (!probe->isDone) {
      web.BeginFrame();
      if (client < 0) client = accept(server, nullptr, nullptr);
      std::array<char, 1024> request{};
      if (recv(client, request.data(), request.size(), MSG_DONTWAIT) > 0 && !answer.empty()) {
        send(client, reply.data(), reply.size(), 0);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(probe->error.empty(), answer == "200 OK") << probe->error;
    close(client);
    close(server);
  }
}

}  // namespace
}  // namespace fm
