#pragma once

#include <array>
#include <memory>

#include "core/utility/singelton_base.h"
#include "platform/scene/callback.h"

namespace fm {

class Image;
struct AdReport;
enum class AdSizes;

NAMED_ENUM(AdTypes, CPOverAll, CPCategory, Video, Interstitial, Rewarded);

/// Called when the player has earned a video's reward: `{this, &Screen::RewardUser}`.
using RewardUserDelegate = Callback<>;
using AdsReadyDelegate = Callback<>;
using AdAvailableDelegate = Callback<AdTypes, AdSizes>;

/// The one place through which the game reaches advertising. The ad service says whether a video is on offer and
/// supplies the cross-promotion pictures (ads_manager_promotion.cpp); the publisher's channel plays the videos.
class AdsManager : public SingeltonBase<AdsManager> {
 public:
  static void Describe(Type<AdsManager>& type);

  void InitAds(AdAvailableDelegate available, AdsReadyDelegate ready);
  /// The player's answer to the privacy policy, for the ad service.
  void SetConsent(bool given);

  bool IsRewardedAdReady() const { return IsRewardedAdLoaded; }
  /// Only `Rewarded` requests anything.
  void LoadAd(AdTypes kind);
  void LoadRewardedVideo();
  /// Calls `reward` or, when the video fails or is closed early, `missed`; and that only once.
  void ShowRewardedVideo(RewardUserDelegate reward, Callback<> missed = {});

  void LoadCrossPromotion(AdTypes kind, AdSizes size);
  bool IsCPLoaded(AdTypes kind, AdSizes size) const;
  /// Puts the picture of that kind, or else the default one, into `target`.
  void ShowCrosspromotionAd(Image& target, AdTypes kind, AdSizes size);
  /// "GetItNow" or "Cancel".
  void CrosspromotionAction(std::string_view action, AdTypes kind);

  void OnEnabled() override;
  void OnDisabled() override;

  /// Cleared after each reward, until the ad service has answered the next load.
  bool IsRewardedAdLoaded = true;
  /// Runs once, at the next ad that the service reports closed.
  Callback<> onAdCompleted;
  Picture DefaultCPImageLarge;
  std::string DefaultCPURL;

 private:
  struct Request;

  void OnReport(const AdReport& report);
  void OnRewardedReport(const AdReport& report);
  void OnNativeReport(const AdReport& report);
  void CachePicture(AdTypes kind, const Picture& picture);
  const Picture& CachedPicture(AdTypes kind, AdSizes size) const;

  std::shared_ptr<Request> latestRequest_;
  AdsReadyDelegate NotifyAdsReady;
  AdAvailableDelegate NotifyAdAvailable;
  /// By kind, then by size.
  std::array<std::array<Picture, 3>, 2> promotionPictures_;
  AdSizes CPLoadingSize{};
};

}  // namespace fm
