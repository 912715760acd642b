#pragma once

#include <string>

#include "platform/scene/system.h"

namespace fm {

/// Shows web pages. Without one, links are only logged.
class Browser : public System {
 public:
  /// False when the page could not be shown.
  virtual bool Open(const std::string& address) = 0;
};

/// The desktop's own browser.
class SystemBrowser : public Browser {
 public:
  bool Open(const std::string& address) override;
};

/// Logs the address and, if it is an http or https one, opens it. False when no page was shown: no address, another
/// kind of address, no browser, or one that failed.
bool OpenLink(const std::string& address);

}  // namespace fm
