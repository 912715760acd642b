#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/content/asset_name.h"
#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace fm::channel {

class NativeCallback;

/// From content/settings/channel.yaml.
struct Settings {
  static void Describe(Type<Settings>& type);
  static const Settings& Get();

  std::string bridgeClass;
  std::string callbackInterface;
  /// What the local channel plays as a rewarded video. It carries a `VideoReel`.
  Template reel;
};

/// The wire to a publisher's channel: static calls on a Java class. Where none is installed there is no channel.
class Bridge : public System {
 public:
  /// `proxy` is null for a method without arguments.
  virtual void CallStatic(const std::string& className, std::string_view method,
                          std::shared_ptr<NativeCallback> proxy) = 0;
  virtual int CallStaticInt(const std::string& className, std::string_view method) = 0;

  /// From any thread. The call runs as the next frame begins.
  void PostToMainThread(std::function<void()> call);
  void BeginFrame() override;

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace fm::channel
