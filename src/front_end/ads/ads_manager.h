#pragma once

#include "core/utility/singelton_base.h"
#include "platform/scene/callback.h"

namespace fm {

NAMED_ENUM(AdTypes, Overall, Category, Video, Interstitial, Rewarded);

/// Called when the player has earned a video's reward: `{this, &Screen::RewardUser}`.
using RewardUserDelegate = Callback<>;

/// The one place through which the game reaches advertising.
class AdsManager : public SingeltonBase<AdsManager> {
 public:
  bool IsRewardedAdReady() const { return IsRewardedAdLoaded; }
  void LoadAd(AdTypes kind);
  void ShowRewardedVideo(RewardUserDelegate reward) { notifyReward_ = std::move(reward); }

  /// The player's answer to the privacy policy, for the ad service.
  void SetConsent(bool given) { hasConsent = given; }

  bool hasConsent = true;
  bool IsRewardedAdLoaded = false;

 private:
  RewardUserDelegate notifyReward_;
};

}  // namespace fm
