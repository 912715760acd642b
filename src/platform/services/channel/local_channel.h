#pragma once

#include <functional>

#include "platform/services/channel/bridge.h"
#include "platform/services/channel/video_reel.h"

namespace fm::channel {

/// The desktop's channel. Its rewarded video is the game's own reel, its privacy page the game's own, and it has no
/// other advertising.
class LocalChannel : public Bridge {
 public:
  /// Shows a web page for the player.
  using PageOpener = std::function<void(const std::string& address)>;

  /// The game hands in its own opener, so that a page that cannot be shown is told the player as any other.
  explicit LocalChannel(PageOpener openPage);

  void CallStatic(const std::string& className, std::string_view method,
                  std::shared_ptr<NativeCallback> proxy) override;
  int CallStaticInt(const std::string& /*className*/, std::string_view /*method*/) override { return 0; }

 private:
  void PlayReel(const std::shared_ptr<NativeCallback>& proxy);

  PageOpener openPage_;
  Ref<VideoReel> playing_;
};

}  // namespace fm::channel
