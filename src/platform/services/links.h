#pragma once

#include <string>

#include "platform/scene/system.h"

namespace fm {

/// Shows web pages. Without one, links are only logged.
class Browser : public System {
 public:
  virtual void Open(const std::string& address) = 0;
};

/// The desktop's own browser.
class SystemBrowser : public Browser {
 public:
  void Open(const std::string& address) override;
};

/// Logs the address and, if it is an http or https one, opens it.
void OpenLink(const std::string& address);

}  // namespace fm
