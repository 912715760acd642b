/*
 * Answers channel calls on the desktop by method name: it opens the privacy page, plays the reel
 * as the video, or reports ERROR. Results go through the proxy as plain numbers, and one reel runs
 * at a time.
 */
#include "platform/services/channel/local_channel.h"

#include "platform/platform.h"
#include "platform/services/addresses.h"
#include "platform/services/channel/native_callback.h"

namespace fm::channel {

namespace {

void Report(NativeCallback& proxy, AdState state) { proxy.onResult(static_cast<int>(state)); }

}  // namespace

LocalChannel::LocalChannel(PageOpener openPage) : openPage_(std::move(openPage)) {}

void LocalChannel::CallStatic(const std::string& className, std::string_view method,
                              std::shared_ptr<NativeCallback> proxy) {
  Log::Write(fmt::format("Channel call: {}.{}", className, method));
  // Comes before the proxy check, because this call arrives without a proxy.
  if (method == "showPrivacy") return openPage_(Addresses::Get().privacyPolicy);
  if (!proxy) return;
  // While a reel is running, another request falls through to ERROR.
  if (method == "showVideo" && !(playing_ && playing_->IsRunning())) return PlayReel(proxy);
  Report(*proxy, AdState::ERROR);
}

void LocalChannel::PlayReel(const std::shared_ptr<NativeCallback>& proxy) {
  SceneObject& reel = Scenes().Spawn(Settings::Get().reel);
  reel.KeepAcrossScenes();
  playing_ = reel.Get<VideoReel>();
  // The listener keeps the proxy alive until the reel ends. A full viewing reports SHOW, SUCC,
  // CLOSE; an early end only SHOW, CLOSE.
  playing_->onEnded.Add([proxy](bool watchedThrough) {
    if (watchedThrough) Report(*proxy, AdState::SUCC);
    Report(*proxy, AdState::CLOSE);
  });
  Report(*proxy, AdState::SHOW);
}

}  // namespace fm::channel
