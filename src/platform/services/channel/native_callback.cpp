/*
 * Turns a result number into an AdState for the listener, on the thread that made the object.
 */
#include "platform/services/channel/native_callback.h"

#include "platform/services/channel/bridge.h"

namespace fm::channel {

NativeCallback::NativeCallback() : interfaceName_(Settings::Get().callbackInterface) {}

void NativeCallback::onResult(int adState) {
  if (std::this_thread::get_id() != mainThread_) {
    // The posted call shares ownership, so the object lives until it runs, even if the channel has
    // let go.
    Use<Bridge>().PostToMainThread([self = shared_from_this(), adState] { self->onResult(adState); });
    return;
  }
  const std::optional<AdState> state = EnumFromNumber<AdState>(adState);
  if (state && callbackAction) callbackAction(*state);
}

}  // namespace fm::channel
