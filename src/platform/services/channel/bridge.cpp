/*
 * Gathers calls from other threads under a mutex and runs them in posting order when the frame
 * begins.
 */
#include "platform/services/channel/bridge.h"

#include "platform/content/type.h"
#include "platform/scene/guard.h"

namespace fm::channel {

void Settings::Describe(Type<Settings>& type) {
  type.Field("bridgeClass", &Settings::bridgeClass).Required();
  type.Field("callbackInterface", &Settings::callbackInterface).Required();
  type.Field("reel", &Settings::reel).Required();
}

const Settings& Settings::Get() {
  static const auto settings = LoadRecord<Settings>("settings/channel");
  return settings;
}

void Bridge::PostToMainThread(std::function<void()> call) {
  const std::scoped_lock lock(mutex_);
  posted_.push_back(std::move(call));
}

void Bridge::BeginFrame() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(mutex_);
    // Swapping the list out frees the lock before the calls run. A call may therefore post another
    // without a deadlock, and that one waits for the next frame.
    due.swap(posted_);
  }
  for (const auto& call : due) Guarded(nullptr, call);
}

}  // namespace fm::channel
