/*
 * Names the moments in an ad's life that are logged, and offers one call that logs by value and
 * one that takes a finished name.
 */
#pragma once

#include <string_view>

namespace fm {

// The values serve as table indexes, so they stay consecutive from zero and in the suffixes'
// order.
enum class AdsAnalyticsEvent {
  CPCategoryShow_D,
  CPOverallShow_D,
  Initializing,
  Initialized,
  LoadInterstitialAd,
  LoadVideoAd,
  LoadRewardedAd,
  InterstitialAdLoaded,
  VideoAdLoaded,
  RewardedAdLoaded,
  ShowInterstitialAd,
  ShowVideoAd,
  ShowRewardedAd,
  InterstitialAdWillDisplay,
  VideoAdWillDisplay,
  RewardedAdWillDisplay,
  InterstitialAdDisplayed,
  VideoAdDisplayed,
  RewardedAdDisplayed,
  InterstitialAdNoInventory,
  VideoAdNoInventory,
  RewardedAdNoInventory,
  LoadCPOverall,
  LoadCPCategory,
  CPOverallLoaded,
  CPCategoryLoaded,
  CPCategoryNoInventory,
  CPOverallNoInventory,
  CPCategoryShow,
  CPOverallShow,
  CPCategoryClick,
  CPCategoryClose,
  CPOverallClick,
  CPOverallClose,
  // An event that is to be logged belongs above this value, which marks the end of the suffix
  // table.
  AdClicked,
  AdClosed,
  AdError
};

/// The design events of advertising, such as "Ads:rAd:Loaded".
struct AdsAnalyticsHelper {
  AdsAnalyticsHelper() = delete;

  /// The last three values raise none.
  static void Log(AdsAnalyticsEvent event);
  // Logs the name as given, without adding "Ads:".
  static void LogAdEvent(std::string_view name);
};

}  // namespace fm
