#pragma once

#include <map>

#include "platform/services/connectivity.h"

namespace fm {

/// Really fetches the page, a little every frame.
class WebConnectivity : public Connectivity {
 public:
  WebConnectivity();
  ~WebConnectivity() override;

  std::shared_ptr<const WebProbe> Probe(const std::string& address, float timeoutSeconds) override;
  void BeginFrame() override;

 private:
  void Close(void* transfer);

  void* transfers_;
  std::map<void*, std::shared_ptr<WebProbe>> running_;
};

}  // namespace fm
