/*
 * Coroutines that wait for a probe frame by frame and then report once through the callback.
 */
#include "platform/services/connectivity.h"

#include "platform/base/log.h"
#include "platform/services/addresses.h"

namespace fm {

Routine ProbeInternet(std::function<void(bool online)> report) {
  const Addresses& addresses = Addresses::Get();
  // A probe that is already done, such as FixedConnectivity's, is reported without waiting a
  // frame.
  const auto probe = Use<Connectivity>().Probe(addresses.connectivityPage, addresses.connectivityTimeout);
  while (!probe->isDone) co_await NextFrame();
  if (!probe->error.empty()) Log::Write("No connection: " + probe->error);
  report(probe->error.empty());
}

Routine ProbeInternetTwice(std::function<void(bool online)> report) {
  bool isOnline = false;
  // Writes to a local that lives in the coroutine's frame across both waits, so the caller hears
  // only the final result.
  const std::function<void(bool)> keep = [&isOnline](bool online) { isOnline = online; };
  co_await ProbeInternet(keep);
  if (!isOnline) co_await ProbeInternet(keep);
  report(isOnline);
}

Routine CheckInternet(std::function<void(bool online)> report) {
  co_await Seconds(1);
  co_await ProbeInternet(std::move(report));
}

}  // namespace fm
