/*
 * Connects the game to two sources: the ad service, whose reports arrive in OnReport, and the
 * channel, which plays the videos and answers through a callback. Both can confirm the same video,
 * so each showing has a shared Request that pays its reward at most once. `IsRewardedAdLoaded` is
 * cleared when the channel's success pays a reward, and set again by the service's reports on
 * rewarded ads.
 */
#include "front_end/ads/ads_manager.h"

#include <utility>

#include "front_end/ads/ads_analytics_helper.h"
#include "platform/platform.h"
#include "platform/services/ad_service.h"
#include "platform/services/channel/sdk.h"

namespace fm {

namespace {

constexpr const char* kRewardedTag = "radvert";

}  // namespace

/// One video that the player has asked for. The channel may report any result any number of times.
struct AdsManager::Request {
  /// False when it has been paid before.
  bool Pay() {
    // The flag is set before the reward runs, so a report that arrives during the reward cannot
    // pay again.
    if (std::exchange(isPaid, true)) return false;
    reward();
    return true;
  }

  void Miss() {
    // The callback is taken out before it runs, so a repeated failure calls an empty one. This
    // relies on an empty Callback doing nothing, as does leaving out `missed`.
    if (!isPaid) std::exchange(missed, {})();
  }

  RewardUserDelegate reward;
  Callback<> missed;
  bool isPaid = false;
};

REGISTER_COMPONENT(AdsManager);

void AdsManager::Describe(Type<AdsManager>& type) { type.Field("IsRewardedAdLoaded", &AdsManager::IsRewardedAdLoaded); }

void AdsManager::OnEnabled() { Use<AdService>().onReport.Add(this, &AdsManager::OnReport); }

// Undoes the subscription made in OnEnabled, so a disabled manager gets no reports.
void AdsManager::OnDisabled() { Use<AdService>().onReport.RemoveAll(this); }

void AdsManager::InitAds(AdAvailableDelegate available, AdsReadyDelegate ready) {
  AdsAnalyticsHelper::Log(AdsAnalyticsEvent::Initializing);
  // Both callbacks are stored before the service is initialized, since its Ready report calls one
  // of them.
  NotifyAdAvailable = std::move(available);
  NotifyAdsReady = std::move(ready);
  Use<AdService>().Initialize();
}

void AdsManager::SetConsent(bool given) { Use<AdService>().SetConsent(given); }

void AdsManager::LoadAd(AdTypes kind) {
  if (kind == AdTypes::Rewarded) LoadRewardedVideo();
}

void AdsManager::LoadRewardedVideo() {
  if (IsRewardedAdLoaded) return Log::Write("A rewarded video is loaded already");
  AdsAnalyticsHelper::Log(AdsAnalyticsEvent::LoadRewardedAd);
  Use<AdService>().LoadRewarded(kRewardedTag);
}

void AdsManager::ShowRewardedVideo(RewardUserDelegate reward, Callback<> missed) {
  using channel::AdState;
  // A new request replaces the latest one, but the older stays alive in its own callback, so a
  // late result still reaches the right reward.
  latestRequest_ = std::make_shared<Request>(Request{std::move(reward), std::move(missed)});
  channel::Sdk::showVideo([self = Ref<AdsManager>(this), request = latestRequest_](AdState state) {
    // Pay comes before the check of `self`, so the player is rewarded even when the manager is
    // gone. A repeated success stops at Pay and leaves the flag alone.
    if (state == AdState::SUCC && request->Pay() && self) self->IsRewardedAdLoaded = false;
    if (state == AdState::CLOSE || state == AdState::ERROR) request->Miss();
  });
}

void AdsManager::OnReport(const AdReport& report) {
  switch (report.what) {
    case AdReport::What::Ready:
      AdsAnalyticsHelper::Log(AdsAnalyticsEvent::Initialized);
      return NotifyAdsReady();
    case AdReport::What::Clicked:
      return Log::Write("Ad clicked");
    case AdReport::What::Closed:
      // The clock is set running only when somebody waits for the closing. The callback is emptied
      // before it runs, so it may set a new one for the next ad.
      if (onAdCompleted) {
        Clock().SetScale(1);
        std::exchange(onAdCompleted, {})();
      }
      return Log::Write("Ad closed");
    case AdReport::What::Error:
      return Log::Error("Ad service: " + report.message);
    case AdReport::What::Validated:
      // Does nothing when the channel's success has paid already. The local copy keeps the request
      // alive if its reward asks for another video and so replaces `latestRequest_`.
      if (const auto request = latestRequest_) request->Pay();
      return;
    default:
      if (report.kind == AdReport::kRewarded) OnRewardedReport(report);
      if (report.kind == AdReport::kNative) OnNativeReport(report);
  }
}

void AdsManager::OnRewardedReport(const AdReport& report) {
  using enum AdsAnalyticsEvent;
  using What = AdReport::What;
  // Returns before the flag is set below; a video about to be shown says nothing about the next
  // one.
  if (report.what == What::WillDisplay) return AdsAnalyticsHelper::Log(RewardedAdWillDisplay);
  if (report.what == What::Available) AdsAnalyticsHelper::Log(RewardedAdLoaded);
  if (report.what == What::NotAvailable) AdsAnalyticsHelper::Log(RewardedAdNoInventory);
  if (report.what == What::DidDisplay) AdsAnalyticsHelper::Log(RewardedAdDisplayed);
  // Even when the service has none: it is the channel that plays the videos.
  IsRewardedAdLoaded = true;
}

}  // namespace fm
