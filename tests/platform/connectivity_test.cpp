/*
 * Checks the reading of server and page addresses from content, and the web probe that tells
 * whether a page can be reached. The address cases parse a small file and compare the error, with
 * its line number. The probe cases run a tiny HTTP server by hand on the loopback address, taking
 * turns with the probe in one loop.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "platform/content/type.h"
#include "platform/services/addresses.h"
#include "platform/services/web_connectivity.h"
#include "support/game_test.h"

namespace fm {
namespace {

TEST(AddressesTest, RefuseAPortThatCannotWorkWithItsLine) {
  // An empty problem means the line must be accepted. Ports 65535 and 65536 lie on either side of
  // the limit, and a room server may leave its port out. Colons in the last case's path and query
  // must not be taken for the start of a port.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"roomServer: \"rooms.example:0\"", "'roomServer' must be host:port, with a port from 1 to 65535"},
      {"roomServer: \"rooms.example:65536\"", "'roomServer' must be host:port"},
      {"roomServer: \"rooms.example:\"", "'roomServer' must be host:port"},
      {"roomServer: \":27450\"", "'roomServer' must be host:port"},
      {"connectivityPage: \"http://probe.example:99999/\"", "'connectivityPage' must be a web address whose port"},
      {"privacyPolicy: \"https://user@page.example:-1/p\"", "'privacyPolicy' must be a web address whose port"},
      {"roomServer: rooms.example", ""},
      {"roomServer: \"10.0.0.2:65535\"", ""},
      {"connectivityPage: \"http://user@probe.example:8080/a:b?c=d:0\"", ""}};
  for (const auto& [line, problem] : cases) {
    // Keeps a single connectivityPage in the file, whichever line is being tried.
    const std::string page = line.starts_with("connectivityPage") ? "" : "\nconnectivityPage: https://probe.example/";
    const Node file = ParseContent("packageIdentifier: game\n" + line + page, "addresses.yaml");
    LoadContext context;
    const auto read = [&] { ReadValue<Addresses>(file, context); };
    if (problem.empty()) {
      EXPECT_NO_THROW(read()) << line;
    } else {
      // The line under test comes second in the file, after packageIdentifier, hence the 2.
      EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::StartsWith("addresses.yaml:2: " + problem)));
    }
  }
}

TEST(WebConnectivityTest, ReportsAPageAnErrorAndASilentServerWithoutBlocking) {
  // Keeps a proxy set in the environment from taking the request to the local server.
  setenv("no_proxy", "127.0.0.1", 1);
  for (const std::string answer : {"200 OK", "503 Busy", ""}) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(server, 1);
    // The socket was bound to port 0, so the system chose a free port. This reads it back for the
    // probe's URL.
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);

    // The server runs on this thread, so a probe that blocked would never be answered.
    WebConnectivity web;
    // The silent server has to run into the time limit, so it gets a short one. The others get 20
    // s, so that a slow machine does not fail them.
    const auto probe =
        web.Probe(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), answer.empty() ? 0.2f : 20);
    const std::string reply = "HTTP/1.1 " + answer + "\r\nContent-Length: 2\r\n\r\nhi";
    int client = -1;
    while (!probe->isDone) {
      web.BeginFrame();
      // The listening socket does not block: accept gives -1 until the probe has connected, and
      // recv on -1 just fails, so the loop goes on to the next frame.
      if (client < 0) client = accept(server, nullptr, nullptr);
      std::array<char, 1024> request{};
      // An accepted socket does not inherit the non-blocking mode on Linux, so the flag is needed
      // to keep this loop turning.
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
