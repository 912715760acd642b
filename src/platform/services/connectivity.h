#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/system.h"
#include "platform/timing/routine.h"

namespace fm {

/// A GET whose answer does not matter, only whether there is one.
struct WebProbe {
  bool isDone = false;
  /// Empty when the page came.
  std::string error;
};

/// Tells whether the device is online.
class Connectivity : public System {
 public:
  /// Returns at once; a later frame finishes the probe.
  virtual std::shared_ptr<const WebProbe> Probe(const std::string& address, float timeoutSeconds) = 0;
};

/// Answers as it is told to, and never leaves the machine.
class FixedConnectivity : public Connectivity {
 public:
  explicit FixedConnectivity(bool online = false) : online_(online) {}

  std::shared_ptr<const WebProbe> Probe(const std::string& /*address*/, float /*timeoutSeconds*/) override {
    return std::make_shared<WebProbe>(WebProbe{true, online_ ? "" : "the device is offline"});
  }

 private:
  bool online_;
};

/// Fetches the connectivity page, and reports whether that worked.
Routine ProbeInternet(std::function<void(bool online)> report);
/// Tries once more before it reports a failure.
Routine ProbeInternetTwice(std::function<void(bool online)> report);
/// One probe, after a second of game time.
Routine CheckInternet(std::function<void(bool online)> report);

}  // namespace fm
