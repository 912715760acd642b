/*
 * Passes each request to the installed Bridge as the name of a static method on the configured
 * class. Requests with a listener travel with a NativeCallback that carries the results back.
 */
#include "platform/services/channel/sdk.h"

#include "platform/services/channel/bridge.h"

namespace fm::channel {

namespace {

void Call(std::string_view method) {
  if (Bridge* bridge = TryUse<Bridge>()) bridge->CallStatic(Settings::Get().bridgeClass, method, nullptr);
}

void Call(std::string_view method, AdListener callback) {
  Bridge* bridge = TryUse<Bridge>();
  if (!bridge) {
    // This runs before the request returns, so a caller must be ready for the answer beforehand.
    if (callback) callback(AdState::ERROR);
    return;
  }
  // A new proxy for each request keeps listeners apart. Nothing here holds it afterwards, so it
  // lives as long as the bridge keeps it.
  const auto proxy = std::make_shared<NativeCallback>();
  proxy->setListener(std::move(callback));
  bridge->CallStatic(Settings::Get().bridgeClass, method, proxy);
}

}  // namespace

void Sdk::showVideo(AdListener callback) { Call("showVideo", std::move(callback)); }

void Sdk::showBanner(AdListener callback) { Call("showBanner", std::move(callback)); }

void Sdk::hideBanner() { Call("hideBanner"); }

void Sdk::showInter(AdListener callback) {
  // CHANNEL_B gets no request: its listener hears SUCC at once, with no SHOW or CLOSE around it.
  if (getChannel() != Channel::CHANNEL_B) return Call("showInter", std::move(callback));
  if (callback) callback(AdState::SUCC);
}

void Sdk::hideInter() { Call("hideInter"); }

void Sdk::showInterVideo(AdListener callback) { Call("showInterVideo", std::move(callback)); }

void Sdk::showPrivacy() { Call("showPrivacy"); }

void Sdk::showMoreGame() { Call("openMoreGames"); }

void Sdk::clickBtnToAd() { Call("clickBtnToAd"); }

Channel Sdk::getChannel() {
  Bridge* bridge = TryUse<Bridge>();
  if (!bridge) return Channel::NO;
  // The publisher answers this query through the same method that shows its other games.
  return EnumFromNumber<Channel>(bridge->CallStaticInt(Settings::Get().bridgeClass, "openMoreGames"))
      .value_or(Channel::NO);
}

}  // namespace fm::channel
