#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/base/named_enum.h"

namespace fm::channel {

/// The result codes of the channel's side.
NAMED_ENUM(AdState, ERROR, SUCC, SHOW, CLOSE, CLICK);

using AdListener = std::function<void(AdState)>;

/// What the channel reports the results of one call to, as often as it likes.
class NativeCallback : public std::enable_shared_from_this<NativeCallback> {
 public:
  /// Made on the main thread, and held by a `shared_ptr`.
  NativeCallback();

  /// The Java interface that it stands in for.
  const std::string& InterfaceName() const { return interfaceName_; }
  void setListener(AdListener callback) { callbackAction = std::move(callback); }
  /// From any thread; the listener runs on the main one. A code that is no `AdState` is dropped.
  void onResult(int adState);

 private:
  AdListener callbackAction;
  std::string interfaceName_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace fm::channel
