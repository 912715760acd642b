#include "platform/services/connectivity.h"

#include "platform/base/log.h"
#include "platform/services/addresses.h"

namespace fm {

Routine CheckInternet(std::function<void(bool online)> report) {
  co_await Seconds(1);
  const Addresses& addresses = Addresses::Get();
  const auto probe = Use<Connectivity>().Probe(addresses.connectivityPage, addresses.connectivityTimeout);
  while (!probe->isDone) co_await NextFrame();
  if (!probe->error.empty()) Log::Write("No connection: " + probe->error);
  report(probe->error.empty());
}

}  // namespace fm
