#pragma once

#include "platform/services/channel/native_callback.h"

namespace fm::channel {

NAMED_ENUM(Channel, NO, CHANNEL_A, CHANNEL_B);

/// What the publisher's channel offers. Without a channel, a call that takes a callback answers `ERROR` at once and the
/// others do nothing.
struct Sdk {
  Sdk() = delete;

  static void showVideo(AdListener callback);
  static void showBanner(AdListener callback = {});
  static void hideBanner();
  static void showInter(AdListener callback = {});
  static void hideInter();
  static void showInterVideo(AdListener callback = {});
  static void showPrivacy();
  static void showMoreGame();
  static void clickBtnToAd();
  static Channel getChannel();
};

}  // namespace fm::channel
