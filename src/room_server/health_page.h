#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace fm {

/// A request that is held half-open keeps one worker until its next bytes are that late, and no longer.
struct HealthPageLimits {
  int workers = 32;
  double timeoutSeconds = 2;
};

/// Answers any GET with "ok" and the server's counts while it lives, on threads of its own. The game's connectivity
/// check can point at it, and so can a balancer.
class HealthPage {
 public:
  /// Port 0 takes any free one. Throws when the address cannot be bound.
  HealthPage(const std::string& host, int port, HealthPageLimits limits = {});
  /// Waits for the requests that are being answered.
  ~HealthPage();

  int Port() const { return port_; }
  void Report(size_t clients, size_t rooms);

 private:
  struct Server;

  std::unique_ptr<Server> server_;
  std::atomic<size_t> clients_ = 0;
  std::atomic<size_t> rooms_ = 0;
  int port_ = 0;
};

}  // namespace fm
