#pragma once

#include "platform/services/channel/bridge.h"
#include "platform/services/channel/video_reel.h"

namespace fm::channel {

/// The desktop's channel. Its rewarded video is the game's own reel, and it has no other advertising.
class LocalChannel : public Bridge {
 public:
  void CallStatic(const std::string& className, std::string_view method,
                  std::shared_ptr<NativeCallback> proxy) override;
  int CallStaticInt(const std::string& /*className*/, std::string_view /*method*/) override { return 0; }

 private:
  void PlayReel(const std::shared_ptr<NativeCallback>& proxy);

  Ref<VideoReel> playing_;
};

}  // namespace fm::channel
