/*
 * Serves a small text page over HTTP from a thread of its own. The constructor sets the limits,
 * binds the port and returns once the listener runs; Report may then change the counts at any
 * time, since the handler reads them as atomics.
 */
#include "room_server/health_page.h"

#include <fmt/core.h>
#include <httplib.h>

#include <cmath>
#include <stdexcept>
#include <thread>

namespace fm {

struct HealthPage::Server {
  httplib::Server http;
  std::thread thread;
};

HealthPage::HealthPage(const std::string& host, int port, HealthPageLimits limits)
    : server_(std::make_unique<Server>()) {
  httplib::Server& http = server_->http;
  http.new_task_queue = [workers = std::max(limits.workers, 1)] { return new httplib::ThreadPool(workers); };
  const auto seconds = static_cast<time_t>(limits.timeoutSeconds);
  // A timeout of 2.5 gives 2 seconds and 500000 microseconds.
  const auto microseconds = static_cast<time_t>((limits.timeoutSeconds - double(seconds)) * 1e6);
  http.set_read_timeout(seconds, microseconds);
  http.set_write_timeout(seconds, microseconds);
  // The wait for a request's first byte takes whole seconds.
  http.set_keep_alive_timeout(std::max<time_t>(1, static_cast<time_t>(std::ceil(limits.timeoutSeconds))));
  // One request per connection, so an idle client does not keep a worker.
  http.set_keep_alive_max_count(1);
  http.set_payload_max_length(0);
  http.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(fmt::format("ok\nclients {}\nrooms {}\n", clients_.load(), rooms_.load()), "text/plain");
  });
  // Binding happens here and not on the thread, so that a failure reaches the caller as an
  // exception.
  port_ = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error(fmt::format("cannot serve the health page on {}:{}", host, port));
  server_->thread = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();  // stopping it any earlier would be lost
}

HealthPage::~HealthPage() {
  // The listener returns only after the stop, so joining first would wait forever.
  server_->http.stop();
  server_->thread.join();
}

void HealthPage::Report(size_t clients, size_t rooms) {
  // The two stores are separate, so a page may pair a new client count with the old room count.
  clients_ = clients;
  rooms_ = rooms;
}

}  // namespace fm
